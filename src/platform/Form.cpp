// Click delivery and painting order of a form.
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
#include "platform/Form.h"

#include <algorithm>

TForm::TForm(TComponent* owner) : TComponent(owner) {}
TForm::~TForm() = default;

void TForm::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    InvalidateAll();
}

void TForm::Show() {
    if (window_) {
        window_->Show();
        return;
    }
    visible_ = true;
    Activate();
}

void TForm::Hide() {
    if (window_) {
        window_->Hide();
        return;
    }
    visible_ = false;
}

void TForm::Activate() {
    active_ = true;
    if (OnActivate) OnActivate(this);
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

TCursor TForm::CursorAt(int x, int y) const {
    const TControl* c = ControlAtPoint(x, y);
    return c ? c->Cursor() : TCursor::crDefault;
}

void TForm::MouseDown(TMouseButton button, int x, int y, bool doubleClick) {
    if (button != TMouseButton::mbLeft) return;
    TControl* target = ControlAtPoint(x, y);
    pressActive_ = !doubleClick || (target && target->TakesDoubleClickAsPress());
    pressed_ = pressActive_ ? target : nullptr;
    if (pressed_) pressed_->MouseDown(x, y);
}

void TForm::MouseMove(int x, int y) {
    if (pressActive_ && pressed_) pressed_->MouseMove(x, y, pressed_->BoundsRect().Contains(x, y));
}

void TForm::MouseUp(TMouseButton button, int x, int y) {
    if (button != TMouseButton::mbLeft || !pressActive_) return;
    TControl* target = pressed_;
    pressed_ = nullptr;
    pressActive_ = false;
    if (!target) return;
    target->MouseUp(x, y);
    // A handler run meanwhile (a key press) may have hidden or disabled it.
    if (target->BoundsRect().Contains(x, y) && target->Visible() && target->Enabled())
        target->Click();
}

void TForm::Invalidate(const TRect& r) {
    dirty_ = dirty_.Union(r.Intersect({0, 0, std::max(clientWidth, WindowWidth()),
                                        std::max(clientHeight, WindowHeight())}));
}

void TForm::PaintTo(Surface& surface, const TRect& area) const {
    ClipScope scope(surface, area);
    surface.FillRect(area, color_);
    for (bool windowed : {false, true})
        for (const TControl* c : controls_) {
            if (c->IsWindowed() != windowed || !c->Visible() || !c->BoundsRect().Intersects(area))
                continue;
            ClipScope controlScope(surface, c->BoundsRect());
            c->Paint(surface);
        }
}
