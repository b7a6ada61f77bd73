// What the SDL desktop tells the system's assistive technology (a screen
// reader), and how the reader's actions come back. The desktop owns one bridge;
// each system's room defines it (x11/: AT-SPI2 over D-Bus; windows/: MSAA), the
// build choosing the room as for the other seams. This header names no type of
// either system.
//
// The contract, between the desktop (game's thread) and a bridge:
//
//   who             when                               what
//   desktop         once SDL's video runs              AccessibilityBridge::Start
//   desktop         a window is made / ends            WindowMade / WindowGone
//   desktop         before waiting for each event,     Describe, with every window
//                   when Listening() is true             as it stands after the step
//   bridge          any time, on any thread            PostAccessibleClick, or
//                                                        PostAccessibleWake
//   desktop         that event comes out of the queue  a click at the point, through
//                                                        the path a mouse's click takes
//   bridge          on the game's thread only,         DescribeNow (the description
//                   where it must answer at once         as Describe would get it)
//
// The texts are the game's, in Windows-1252 bytes; each bridge converts them
// for its system. A bridge never calls into the toolkit or the game: it reads only the copies
// it is given, so that a screen reader that is slow or stuck never holds the
// game. A bridge that has no reader to talk to (none running, or a system with
// nothing to offer) costs nothing: Listening() stays false and the desktop
// describes nothing.
#pragma once
#include "platform/drawing/Rect.h"
#include "platform/toolkit/Accessibility.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

// One window of the program as assistive technology sees it.
struct AccessibleWindow {
    // SDL's id of the window: the same for the window's whole life, and never
    // given to another window while it lives.
    std::uint32_t id = 0;
    // The main window (a frame); the others are dialogs.
    bool mainWindow = false;
    bool shown = false;
    // The program's active window (at most one).
    bool active = false;
    // The client area on the screen, in device pixels.
    TRect client;
    // Device pixels a game pixel, each way: the items' bounds and click points
    // are in game pixels of the client area.
    int scale = 1;
    // The index in form.items of the button that holds the keyboard, or -1.
    int focused = -1;
    TAccessibleForm form;
    friend bool operator==(const AccessibleWindow&, const AccessibleWindow&) = default;
};

class AccessibilityBridge {
  public:
    // The desktop's windows described as they stand now. Called on the game's
    // thread only.
    using DescribeNow = std::function<std::vector<AccessibleWindow>()>;

    // Starts the system's bridge. Never throws and never waits on another
    // process: where the system offers nothing, the bridge does nothing.
    static std::unique_ptr<AccessibilityBridge> Start(DescribeNow describeNow);

    virtual ~AccessibilityBridge() = default;
    AccessibilityBridge() = default;
    AccessibilityBridge(const AccessibilityBridge&) = delete;
    AccessibilityBridge& operator=(const AccessibilityBridge&) = delete;

    // Whether a reader may be listening: only then does the desktop describe
    // its windows after each step. Cheap enough to ask before every wait.
    virtual bool Listening() const = 0;
    // Every window of the program, shown or not, after a step. The bridge
    // compares with what it told before and tells the reader what changed:
    // windows shown and hidden, items come and gone, names, states, the
    // active window, and each text newly announced (NewAnnouncements).
    virtual void Describe(std::span<const AccessibleWindow> windows) = 0;
    // A window is made (still hidden) or ends. `window` is SDL's window, from
    // which a system's bridge may take the system's own window.
    virtual void WindowMade(std::uint32_t id, SDL_Window* window) = 0;
    virtual void WindowGone(std::uint32_t id) = 0;
};

// Hands a reader's action back to the game's thread: item `index` of window
// `id`'s description, which the reader saw as a button clicked at `clickAt`
// (game pixels). Safe from any thread; the click happens when the game's
// thread takes the event from SDL's queue, and only if the window's item
// `index` is still a button at that point.
void PostAccessibleClick(std::uint32_t id, int index, TPoint clickAt);

// Wakes the game's thread for a step that does nothing but describe: a bridge
// whose reader has just come calls it so that the desktop describes its
// windows (Listening() already true) without waiting for the player. Safe
// from any thread.
void PostAccessibleWake();

// A click that PostAccessibleClick posted, read back from `e` on the game's
// thread; false for any other event.
struct AccessibleClick {
    std::uint32_t id = 0;
    int index = 0;
    TPoint clickAt;
};
bool ReadAccessibleClick(const SDL_Event& e, AccessibleClick& click);

// Registers the event type that carries clicks. Called once on the game's
// thread after SDL's video starts, before any bridge starts.
void RegisterAccessibleClickEvent();

// The texts of `now` that are announced (the trip count, a loss, the win) and
// were not announced in `before` with the same text: what a reader should say
// after the step, in the window's order. A text announced again unchanged is
// not said twice.
std::vector<std::string> NewAnnouncements(const TAccessibleForm& before,
                                          const TAccessibleForm& now);
