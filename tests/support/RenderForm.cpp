// A window's pixels in memory, for comparing with golden images and the like.
#include "support/Golden.h"

Surface RenderForm(const TForm& form) {
    Surface s(form.WindowWidth(), form.WindowHeight());
    form.PaintTo(s, s.Bounds());
    return s;
}
