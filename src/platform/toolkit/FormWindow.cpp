// A desktop window hands everything it is asked or told to the application.
#include "platform/toolkit/FormWindow.h"

#include "platform/toolkit/Application.h"

void TFormWindow::Show() {
    app_.ShowWindow(*this);
}
void TFormWindow::Hide() {
    app_.HideWindow(*this);
}
void TFormWindow::CloseRequested() {
    app_.CloseRequested(*this);
}
void TFormWindow::Activated() {
    app_.WindowActivated(*this);
}
void TFormWindow::Deactivated() {
    app_.WindowDeactivated(*this);
}
void TFormWindow::Minimised() {
    app_.WindowMinimised(*this);
}
void TFormWindow::Restored() {
    app_.WindowRestored(*this);
}
