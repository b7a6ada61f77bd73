// The keyboard in a form: the focus, and the keys that reach controls.
//
//   key                          effect
//   Enter                        the focused control takes it (a button is pressed)
//   space                        a focused button goes down, and is pressed on release
//   a control's access key,      that control is pressed, with or without Alt,
//     in either case             whatever has the focus
//   Tab and every other key      nothing
#include "platform/toolkit/Form.h"

void TForm::Activate() {
    active_ = true;
    // The focus goes back to where it was, or else to the first control that
    // takes it.
    if (!activeControl_ || !activeControl_->CanFocus()) {
        activeControl_ = nullptr;
        for (TControl* c : controls_)
            if (c->CanFocus()) {
                activeControl_ = c;
                break;
            }
    }
    if (activeControl_) activeControl_->FocusChanged();
    if (OnActivate) OnActivate(this);
}

void TForm::Deactivate() {
    active_ = false;
    if (activeControl_) activeControl_->FocusChanged();
}

void TForm::SetActiveControl(TControl* control) {
    if (control == activeControl_) return;
    TControl* old = activeControl_;
    activeControl_ = control;
    if (old) old->FocusChanged();
    if (control) control->FocusChanged();
}

void TForm::KeyDown(int key, TShiftState shift) {
    if (shift.ctrl) return;
    if (!shift.alt && activeControl_ && activeControl_->KeyDown(key, shift)) return;
    if (key < '0' || key > 'Z') return;
    for (TControl* c : controls_)
        if (c->Visible() && c->Enabled() && c->AccessKey() == key) {
            if (c->CanFocus()) SetActiveControl(c);
            c->Click();
            return;
        }
}

void TForm::KeyUp(int key, TShiftState shift) {
    if (activeControl_) activeControl_->KeyUp(key, shift);
}
