// Click delivery and painting order of a form, in window pixels translated by
// the scroll position.
//
// A click is a left press and a left release on the same element:
//
//   press on      release             result
//   element E     inside E            E's click handler runs
//   element E     outside E           nothing
//   bare window   anywhere            nothing (the window has no handler)
//   2nd press of a double-click       no click for drawn elements
//
// The press goes to the topmost visible, enabled element under the pointer;
// hidden and disabled ones are passed over to what lies beneath.
#include "platform/toolkit/Form.h"

#include <algorithm>

TForm::TForm(TComponent* owner) : TComponent(owner) {
}
TForm::~TForm() = default;

void TForm::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    InvalidateAll();
}

void TForm::SetHost(IFormHost* host, TimerQueue* timers) {
    host_ = host;
    timers_ = timers;
    for (TControl* c : controls_)
        c->TimersChanged();
}

void TForm::Show() {
    if (host_) {
        host_->ShowForm(*this);
        return;
    }
    visible_ = true;
    if (!active_) Activate();
}

void TForm::Hide() {
    if (host_) {
        host_->HideForm(*this);
        return;
    }
    visible_ = false;
    Deactivate();
}

void TForm::SetWindowSize(int width, int height) {
    windowWidth_ = width;
    windowHeight_ = height;
    InvalidateAll();
}

TControl* TForm::ControlAtPoint(int x, int y) const {
    for (bool windowed : {true, false})
        for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
            TControl* c = *it;
            if (c->IsWindowed() == windowed && c->Visible() && c->Enabled() &&
                c->BoundsRect().Contains(x, y))
                return c;
        }
    return nullptr;
}

TCursor TForm::PointerShapeAt(int x, int y) const {
    EnsureLayout();
    if (!view_.Contains(x, y)) return TCursor::crDefault; // scroll bars and their corner
    const TPoint p = ClientPoint(x, y);
    const TControl* c = ControlAtPoint(p.x, p.y);
    return c ? c->Cursor() : TCursor::crDefault;
}

void TForm::MouseDown(TMouseButton button, int x, int y, bool doubleClick) {
    if (button != TMouseButton::mbLeft) return;
    EnsureLayout();
    if (TScrollBar* bar = ScrollBarAt(x, y)) {
        scrollCapture_ = bar;
        if (bar->MouseDown(x, y)) InvalidateAll();
        dirty_.Add(bar->Bounds());
        return;
    }
    if (!view_.Contains(x, y)) return;
    const TPoint p = ClientPoint(x, y);
    TControl* target = ControlAtPoint(p.x, p.y);
    pressActive_ = !doubleClick || (target && target->TakesDoubleClickAsPress());
    pressed_ = pressActive_ ? target : nullptr;
    if (!pressed_) return;
    // A press on a control that takes the focus gives it the focus; a press on
    // a drawn element leaves the focus where it is.
    if (pressed_->CanFocus()) SetActiveControl(pressed_);
    pressed_->MouseDown(p.x, p.y);
}

void TForm::MouseMove(int x, int y) {
    EnsureLayout();
    if (scrollCapture_) {
        if (scrollCapture_->MouseMove(x, y)) InvalidateAll();
        return;
    }
    const TPoint p = ClientPoint(x, y);
    if (pressActive_ && pressed_)
        pressed_->MouseMove(p.x, p.y,
                            view_.Contains(x, y) && pressed_->BoundsRect().Contains(p.x, p.y));
}

void TForm::MouseUp(TMouseButton button, int x, int y) {
    if (button != TMouseButton::mbLeft) return;
    EnsureLayout();
    if (scrollCapture_) {
        scrollCapture_->MouseUp();
        dirty_.Add(scrollCapture_->Bounds());
        scrollCapture_ = nullptr;
        return;
    }
    if (!pressActive_) return;
    TControl* target = pressed_;
    pressed_ = nullptr;
    pressActive_ = false;
    if (!target) return;
    const TPoint p = ClientPoint(x, y);
    target->MouseUp(p.x, p.y);
    // A handler run meanwhile (a key press) may have hidden or disabled it.
    if (view_.Contains(x, y) && target->BoundsRect().Contains(p.x, p.y) && target->Visible() &&
        target->Enabled())
        target->Click();
}

void TForm::Invalidate(const TRect& r) {
    // Against the layout as it stands: should the next layout move the view,
    // it makes the whole window dirty anyway.
    layoutStale_ = true;
    dirty_.Add(r.Offset(-hScroll_.Position(), -vScroll_.Position()).Intersect(view_));
}

void TForm::InvalidateAll() {
    layoutStale_ = true;
    dirty_ = TRect{0, 0, WindowWidth(), WindowHeight()};
}

void TForm::PaintTo(Surface& surface, const TRect& area) const {
    EnsureLayout();
    ClipScope scope(surface, area);
    const TPoint pos = ScrollPos();
    {
        ClipScope viewScope(surface, view_);
        const TPoint origin = surface.Origin();
        surface.SetOrigin({origin.x - pos.x, origin.y - pos.y});
        const TRect client = area.Intersect(view_).Offset(pos.x, pos.y);
        // The window colour, unless a control paints over all of it anyway.
        if (std::none_of(controls_.begin(), controls_.end(), [&](const TControl* c) {
                return c->Visible() && c->BoundsRect().Intersect(client) == client &&
                       c->PaintsAllOfItself();
            }))
            surface.FillRect(client, color_);
        for (bool windowed : {false, true})
            for (const TControl* c : controls_) {
                if (c->IsWindowed() != windowed || !c->Visible() ||
                    !c->BoundsRect().Intersects(client))
                    continue;
                ClipScope controlScope(surface, c->BoundsRect());
                c->Paint(surface);
            }
    }
    PaintScrollBars(surface);
}

TRegion TForm::RepaintInto(Surface& surface) {
    // A layout may make the whole window dirty (the scroll bars came or went):
    // it runs before the region is taken, or that region would go unpainted.
    EnsureLayout();
    const TRegion dirty = dirty_.Intersect(surface.Bounds());
    ClearDirty();
    for (const TRect& r : dirty.Rects())
        PaintTo(surface, r);
    return dirty;
}
