// The outermost rows and columns of a shape are its black pen; the rest is brush.
#include "platform/toolkit/Shape.h"

#include "platform/drawing/Surface.h"

void TShape::SetBrushColor(TColor c) {
    if (c == brushColor_) return;
    brushColor_ = c;
    Invalidate();
}

void TShape::Paint(Surface& surface) const {
    const TRect& r = BoundsRect();
    surface.FillRect(r, clBlack);
    surface.FillRect({r.left + 1, r.top + 1, r.width - 2, r.height - 2}, brushColor_);
}
