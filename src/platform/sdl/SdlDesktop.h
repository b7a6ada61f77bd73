// The real desktop, through SDL2, on X11 (or Wayland) and on Windows. This
// header is all that the rest of the program sees of the backend; it names no
// SDL type.
//
// Implemented: real windows with the window manager's frames, measured into
//   the windows' outer bounds; the application icon; the mouse (presses with
//   SDL's double-click count, moves, releases, the wheel) and the keys the game
//   handles; the pointer's system shapes; minimising, restoring and
//   maximising; the desktop's density, each game pixel a block of device
//   pixels; pixels shown from memory shared with the X server, or through
//   SDL's window surface, converted to the colours of an 8-bit screen where
//   needed; the error box (SDL's message box); a wait for the next event or
//   timer; a lost display told in one line.
// Left out: typed text (keys are read as keys), the clipboard, touch and pen
//   input beyond the mouse SDL makes of them, dragged files, sound, and any
//   drawing by a graphics processor.
#pragma once
#include "platform/toolkit/IconImage.h"
#include "platform/toolkit/WaitingDesktop.h"

#include <memory>

// Opens the display. Throws std::runtime_error, with a one-line reason, where
// there is none or its pixels cannot be drawn in. `icon`, if usable, goes on
// every window with a title bar.
std::unique_ptr<IWaitingDesktop> CreateSdlDesktop(TIconImage icon);

// Where the connection to the display is lost while the program runs, the
// desktop calls `report` with a one-line reason and ends the program with
// code 1. Set before the desktop is created.
void SetDisplayLostReport(void (*report)(const char* reason));
