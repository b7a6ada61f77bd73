// The desktop's double-click, the same on every backend: the second press of
// a button within half a second of the first and near it. How near is the
// backend's to say for its pointer: a mouse's two pixels each way, or on a
// page a finger's width for a finger (the page's script says which).
#pragma once

// The longest wait from the first press of a double-click to the second.
constexpr int DoubleClickMs = 500;

// How far a mouse's second press may be from its first, in pixels each way.
constexpr int DoubleClickMousePx = 2;

// Whether the press numbered `count` in a run of presses that pair up (1 for
// a press on its own) is a double-click. The second press of a pair is; a
// third starts over, so that the fourth makes a pair again.
bool IsDoubleClick(int count);
