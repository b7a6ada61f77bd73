// The classic three-dimensional edge shared by buttons and scroll bars.
#pragma once
#include "platform/drawing/Color.h"
#include "platform/drawing/Surface.h"

// A one-pixel rectangle outline, `light` on the top and left, `dark` on the
// bottom and right (the corners they share go to the dark side).
inline void DrawBevel(Surface& s, const TRect& r, TColor light, TColor dark) {
    s.FillRect({r.left, r.top, r.width - 1, 1}, light);
    s.FillRect({r.left, r.top, 1, r.height - 1}, light);
    s.FillRect({r.left, r.Bottom() - 1, r.width, 1}, dark);
    s.FillRect({r.Right() - 1, r.top, 1, r.height}, dark);
}
