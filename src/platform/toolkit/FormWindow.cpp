// A presenting, the same step on every desktop: only how the pixels reach the
// screen and how the pointer is read differ.
#include "platform/toolkit/FormWindow.h"

void TFormWindow::Present() {
    const TRegion changed = form_.RepaintInto(PaintTarget());
    Upload(changed);
    if (const auto pointer = RestingPointer()) UpdatePointerAt(pointer->x, pointer->y);
}
