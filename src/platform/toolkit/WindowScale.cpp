// The repainting of a window at a whole number of device pixels a game pixel.
#include "platform/toolkit/WindowScale.h"

#include "platform/drawing/PixelBlocks.h"
#include "platform/toolkit/Form.h"

TRegion WindowScale::Repaint(TForm& form, Surface& device) {
    if (n_ == 1) {
        if (game_.Width() > 0) game_ = Surface();
        return form.RepaintInto(device);
    }
    const int w = GameLength(device.Width()), h = GameLength(device.Height());
    if (game_.Width() != w || game_.Height() != h) {
        game_.Resize(w, h, form.Color());
        form.InvalidateAll();
    }
    return CopyAsBlocks(game_, form.RepaintInto(game_), device, n_);
}
