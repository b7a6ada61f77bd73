// The real desktop, through SDL2. This header is all that the rest of the
// program sees of the backend; it names no SDL type.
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
