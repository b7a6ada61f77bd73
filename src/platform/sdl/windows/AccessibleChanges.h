// The WinEvents that tell screen readers how a window's description changed
// from one step to the next, worked out from the two descriptions alone.
#pragma once
#include "platform/toolkit/Accessibility.h"

#include <windows.h>

#include <vector>

struct WinEventNote {
    DWORD event = 0;
    // The child id (1 to n) the event is about, or CHILDID_SELF for the
    // client area itself.
    LONG child = 0;
    friend bool operator==(const WinEventNote&, const WinEventNote&) = default;
};

// The events from `before` to `after`, in the order to send them. An element
// keeps its child id's place where it keeps its role and text; the others are
// hidden and shown, except an announced text that changed in place, which is
// renamed; any element shown or hidden reorders the client area; elements
// that kept their text but moved say so. What is read out is not among them
// (NewAnnouncements decides it for every system).
std::vector<WinEventNote> ChangesBetween(const TAccessibleForm& before,
                                         const TAccessibleForm& after);
