// Automatic scrolling of a form: which scroll bars the window needs, where they
// lie, and moving the view with them and with the wheel. The range is the
// furthest right and bottom edge of the visible elements; a bar takes its room
// from the client area, so one bar can bring up the other.
#include "platform/toolkit/Form.h"

#include <algorithm>

void TForm::LayoutScrollBars() const {
    layoutStale_ = false;
    constexpr int T = TScrollBar::Thickness;
    const int w = WindowWidth(), h = WindowHeight();
    int rangeW = 0, rangeH = 0;
    bool needH = false, needV = false;
    if (autoScroll) {
        for (const TControl* c : controls_)
            if (c->Visible()) {
                rangeW = std::max(rangeW, c->BoundsRect().Right());
                rangeH = std::max(rangeH, c->BoundsRect().Bottom());
            }
        // Two passes settle it: a bar can only bring up the other once.
        for (int pass = 0; pass < 2; ++pass) {
            needH = rangeW > w - (needV ? T : 0);
            needV = rangeH > h - (needH ? T : 0);
        }
    }
    const int viewW = std::max(0, w - (needV ? T : 0));
    const int viewH = std::max(0, h - (needH ? T : 0));
    const TRect oldView = view_;
    const TPoint oldPos = ScrollPos();
    view_ = {0, 0, viewW, viewH};
    hScroll_.SetGeometry(needH ? TRect{0, viewH, viewW, T} : TRect{}, rangeW, viewW);
    vScroll_.SetGeometry(needV ? TRect{viewW, 0, T, viewH} : TRect{}, rangeH, viewH);
    if (scrollCapture_ && !scrollCapture_->Visible()) scrollCapture_ = nullptr;
    if (view_ != oldView || ScrollPos() != oldPos) dirty_ = TRect{0, 0, w, h};
}

TScrollBar* TForm::ScrollBarAt(int x, int y) {
    if (hScroll_.Visible() && hScroll_.Bounds().Contains(x, y)) return &hScroll_;
    if (vScroll_.Visible() && vScroll_.Bounds().Contains(x, y)) return &vScroll_;
    return nullptr;
}

void TForm::ScrollTo(int x, int y) {
    EnsureLayout();
    const bool movedX = hScroll_.SetPosition(x);
    const bool movedY = vScroll_.SetPosition(y);
    if (movedX || movedY) dirty_ = TRect{0, 0, WindowWidth(), WindowHeight()};
}

void TForm::MouseWheel(int notches) {
    EnsureLayout();
    // Three lines a notch, as the desktop scrolls text; the vertical bar first.
    const int step = notches * 3 * TScrollBar::LineStep;
    const TPoint pos = ScrollPos();
    if (vScroll_.Visible())
        ScrollTo(pos.x, pos.y - step);
    else if (hScroll_.Visible())
        ScrollTo(pos.x - step, pos.y);
}

void TForm::PaintScrollBars(Surface& surface) const {
    hScroll_.Paint(surface);
    vScroll_.Paint(surface);
    if (hScroll_.Visible() && vScroll_.Visible())
        surface.FillRect(
            {view_.Right(), view_.Bottom(), TScrollBar::Thickness, TScrollBar::Thickness},
            clBtnFace);
}
