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

// Virtual key codes. Letters and digits are their upper-case ASCII codes.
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
