// What every desktop does alike unless it adds to it: the paint at the end of
// a step presents what changed in the shown windows.
#include "platform/toolkit/Desktop.h"

#include "platform/toolkit/Application.h"

void IDesktop::Paint(TApplication& app) {
    app.PaintDirty();
}
