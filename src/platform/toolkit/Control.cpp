// Flags and bounds of an element, and the repaints their changes ask for.
#include "platform/toolkit/Control.h"

#include "platform/toolkit/Form.h"

TControl::TControl(TForm& form) : TComponent(&form), form_(form) {
}

void TControl::SetBounds(int left, int top, int width, int height) {
    ChangeBounds({left, top, width, height});
}

void TControl::ChangeBounds(const TRect& r) {
    if (r == bounds_) return;
    if (visible_) form_.Invalidate(bounds_);
    bounds_ = r;
    if (visible_) form_.Invalidate(bounds_);
}

void TControl::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    form_.Invalidate(bounds_);
}

void TControl::SetEnabled(bool enabled) {
    // A disabled element looks exactly like an enabled one: nothing to repaint.
    enabled_ = enabled;
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::Invalidate() const {
    if (visible_) form_.Invalidate(bounds_);
}
