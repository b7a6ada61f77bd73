// A push button's caption. (Its classic look comes with the painting.)
#include "platform/Button.h"

#include "platform/Surface.h"

void TButton::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Invalidate();
}

void TButton::Paint(Surface& surface) const { surface.FillRect(BoundsRect(), clBtnFace); }
