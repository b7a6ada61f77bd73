// Drawing a picture element; the form has clipped the surface to its rectangle.
#include "platform/toolkit/Image.h"

void TImage::Paint(Surface& surface) const {
    if (const TGraphic* g = picture_.Graphic()) g->Draw(surface, Left(), Top());
}
