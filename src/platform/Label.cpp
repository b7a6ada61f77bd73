// Caption, font and sizing of a label. (Text drawing comes with the fonts.)
#include "platform/Label.h"

#include "platform/Form.h"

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

void TLabel::AdjustBounds() {}

void TLabel::Paint(Surface& surface) const {
    if (!transparent_) surface.FillRect(BoundsRect(), Form().Color());
}
