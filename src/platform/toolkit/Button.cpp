// A push button's caption, keys and classic look.
//
// clang-format off
//   state                     look
//   normal                    raised: white and silver above and left, grey and
//                             black below and right
//   focused (default button)  a black frame around the raised bevel, and the
//                             dotted focus mark
//   down (held)               the black frame around a flat grey line; the
//                             caption one pixel down and right
// clang-format on
#include "platform/toolkit/Button.h"

#include "platform/drawing/Bevel.h"
#include "platform/drawing/Surface.h"
#include "platform/drawing/Text.h"
#include "platform/toolkit/Form.h"

#include <cctype>

TShownCaption ShownCaption(const std::string& caption) {
    TShownCaption shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i; // the marked character (or the second of "&&") is shown
            if (caption[i] != '&' && shown.accessIndex < 0)
                shown.accessIndex = static_cast<int>(shown.text.size());
        }
        shown.text += caption[i];
    }
    return shown;
}

void TButton::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Invalidate();
}

void TButton::SetFont(const TFont& font) {
    if (font == font_) return;
    font_ = font;
    Invalidate();
}

int TButton::AccessKey() const {
    const TShownCaption shown = ShownCaption(caption_);
    if (shown.accessIndex < 0) return 0;
    return std::toupper(static_cast<unsigned char>(shown.text[shown.accessIndex]));
}

void TButton::SetHeld(bool& flag, bool value) {
    const bool wasDown = Down();
    flag = value;
    if (Down() != wasDown) Invalidate();
}

void TButton::MouseDown(int, int) {
    mouseInside_ = true;
    SetHeld(mouseHeld_, true);
}

void TButton::MouseMove(int, int, bool inside) {
    const bool wasDown = Down();
    mouseInside_ = inside;
    if (Down() != wasDown) Invalidate();
}

void TButton::MouseUp(int, int) {
    SetHeld(mouseHeld_, false);
}

bool TButton::KeyDown(int key, TShiftState) {
    if (key == vkReturn) {
        Click();
        return true;
    }
    if (key == vkSpace) {
        SetHeld(spaceHeld_, true);
        return true;
    }
    return false;
}

bool TButton::KeyUp(int key, TShiftState) {
    if (key != vkSpace || !spaceHeld_) return false;
    SetHeld(spaceHeld_, false);
    Click();
    return true;
}

void TButton::FocusChanged() {
    // Losing the focus or the activation lets a held space bar go without a press.
    if (!Form().Active() || Form().ActiveControl() != this) spaceHeld_ = false;
    Invalidate();
}

namespace {

// The dotted focus mark: every other pixel of the outline inverted.
void FocusMark(Surface& s, const TRect& r, TColor under) {
    const TColor dot = under ^ 0xFFFFFF;
    for (int x = r.left; x < r.Right(); ++x)
        for (int y : {r.top, r.Bottom() - 1})
            if (((x - r.left) + (y - r.top)) % 2 == 0) s.SetPixel(x, y, dot);
    for (int y = r.top + 1; y < r.Bottom() - 1; ++y)
        for (int x : {r.left, r.Right() - 1})
            if (((x - r.left) + (y - r.top)) % 2 == 0) s.SetPixel(x, y, dot);
}

} // namespace

void TButton::Paint(Surface& surface) const {
    const bool focused = Form().ActiveControl() == this;
    TRect r = BoundsRect();
    surface.FillRect(r, clBtnFace);
    if (focused || Down()) {
        DrawBevel(surface, r, cl3DDkShadow, cl3DDkShadow);
        r = r.Inset(1);
    }
    if (Down()) {
        DrawBevel(surface, r, clBtnShadow, clBtnShadow);
    } else {
        DrawBevel(surface, r, clBtnHighlight, cl3DDkShadow);
        DrawBevel(surface, r.Inset(1), cl3DLight, clBtnShadow);
    }
    const TShownCaption shown = ShownCaption(caption_);
    const int shift = Down() ? 1 : 0;
    const int x = Left() + (Width() - TextLineWidth(font_, shown.text)) / 2 + shift;
    const int y = Top() + (Height() - TextLineHeight(font_)) / 2 + shift;
    DrawTextLine(surface, x, y, font_, shown.text, Enabled() ? font_.color : clBtnShadow,
                 shown.accessIndex);
    if (focused && Form().Active()) FocusMark(surface, BoundsRect().Inset(4), clBtnFace);
}
