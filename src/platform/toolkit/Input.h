// The toolkit's own input vocabulary: what a backend turns its events into
// before handing them to a form.
#pragma once

enum class TCursor { crDefault, crArrow, crHandPoint };

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

struct TShiftState {
    bool shift = false;
    bool alt = false;
    bool ctrl = false;
};

// Virtual key codes, the desktop's own numbers for its keys. Letters and digits
// are their upper-case ASCII codes; a browser's legacy key codes are the same
// numbers.
enum VirtualKey : int {
    vkBack = 8,
    vkTab = 9,
    vkReturn = 13,
    vkEscape = 27,
    vkSpace = 32,
    vkLeft = 37,
    vkUp = 38,
    vkRight = 39,
    vkDown = 40,
};

// A run of virtual keys, first to last, or a single key.
struct TKeyRange {
    int first;
    int last;

    constexpr TKeyRange(int key) : first(key), last(key) {}
    constexpr TKeyRange(int firstKey, int lastKey) : first(firstKey), last(lastKey) {}
    constexpr bool Holds(int key) const { return key >= first && key <= last; }
};

// The keys the program handles, the one list of them: a form is handed these
// and no others. The SDL backend maps its keycodes onto them, and its build
// fails unless it maps each and nothing else; the page keeps exactly these from
// the browser and leaves every other key to it, from a copy of this list
// written into the page when it is built (tools/make_page_tables.cpp).
inline constexpr TKeyRange HandledKeys[] = {
    {'A', 'Z'}, // the letters
    {'0', '9'}, // the digits
    vkBack,     // Backspace
    vkTab,      // Tab
    vkReturn,   // Enter, the keypad's too
    vkEscape,   // Escape
    vkSpace,    // the space bar
    vkLeft,     // the left arrow
    vkUp,       // the up arrow
    vkRight,    // the right arrow
    vkDown,     // the down arrow
};

constexpr bool IsHandledKey(int key) {
    for (const TKeyRange& range : HandledKeys)
        if (range.Holds(key)) return true;
    return false;
}
