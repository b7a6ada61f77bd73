// Caption, font, sizing and painting of a label.
#include "platform/toolkit/Label.h"

#include "platform/drawing/Text.h"
#include "platform/toolkit/Form.h"

void TLabel::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Invalidate();
    AdjustBounds();
}

void TLabel::SetFont(const TFont& font) {
    if (font == font_) return;
    font_ = font;
    Invalidate();
    AdjustBounds();
}

void TLabel::SetTransparent(bool transparent) {
    if (transparent == transparent_) return;
    transparent_ = transparent;
    Invalidate();
}

void TLabel::AdjustBounds() {
    // Changing the bounds repaints the old rectangle too, so what a longer old
    // caption covered is drawn again from beneath.
    const TTextSize size = TextExtent(font_, caption_);
    SetBounds(Left(), Top(), size.width, size.height);
}

void TLabel::Paint(Surface& surface) const {
    if (!transparent_) surface.FillRect(BoundsRect(), Form().Color());
    DrawText(surface, Left(), Top(), font_, caption_);
}
