// The frame that a desktop puts around a window's client area, and the
// classic frames of each border style that the desktops which draw their own
// (in memory, in a page) draw.
#pragma once
#include "platform/toolkit/Form.h"

// The frame's width on each side of a client area, in pixels; the top one
// takes in the title bar.
struct TFrameInsets {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The classic frames: a sizing frame of 4 pixels and a fixed one of 3, each
// with a title bar of 19 within the top; a window without border is all
// client area.
TFrameInsets ClassicFrame(TFormBorderStyle style);
