// A presenting and the input door, the same on every desktop: only how the
// pixels reach the screen and how the pointer is read and shown differ.
#include "platform/toolkit/FormWindow.h"

void TFormWindow::Present() {
    const TRegion changed = scale_.Repaint(form_, PaintTarget());
    Upload(changed);
    if (const auto pointer = RestingPointer()) ShapePointerAt(*pointer);
}

void TFormWindow::PointerPressed(TMouseButton button, TPoint at, bool doubleClick) {
    form_.MouseDown(button, scale_.ToGame(at.x), scale_.ToGame(at.y), doubleClick);
    ShapePointerAt(at);
}

void TFormWindow::PointerMoved(TPoint at) {
    form_.MouseMove(scale_.ToGame(at.x), scale_.ToGame(at.y));
    ShapePointerAt(at);
}

void TFormWindow::PointerReleased(TMouseButton button, TPoint at) {
    form_.MouseUp(button, scale_.ToGame(at.x), scale_.ToGame(at.y));
    ShapePointerAt(at);
}

void TFormWindow::ClickAt(TPoint at) {
    PointerPressed(TMouseButton::mbLeft, at);
    PointerReleased(TMouseButton::mbLeft, at);
}

void TFormWindow::WheelTurned(int notches) {
    if (notches != 0) form_.MouseWheel(notches);
}

void TFormWindow::KeyPressed(int key, TShiftState shift) {
    form_.KeyDown(key, shift);
}

void TFormWindow::KeyReleased(int key, TShiftState shift) {
    form_.KeyUp(key, shift);
}

void TFormWindow::ShapePointerAt(TPoint at) {
    lastPointer_ = at;
    ShowPointer(form_.PointerShapeAt(scale_.ToGame(at.x), scale_.ToGame(at.y)));
}
