// Each game row is widened once into the first device row of its blocks; the
// other rows of the blocks are copies of that one.
#include "platform/drawing/PixelBlocks.h"

#include <algorithm>
#include <cstring>

namespace {

// Device pixels [from, to) of a row from the game row `src`.
void WidenRow(const std::uint32_t* src, std::uint32_t* out, int from, int to, int n) {
    int x = from;
    if (n == 2) // the common density, without a division a pixel
        for (; x + 1 < to; x += 2, out += 2)
            out[0] = out[1] = src[x / 2];
    for (; x < to; ++x)
        *out++ = src[x / n];
}

// Copies the device rectangle `out`, which lies within `device`, from the
// game pixels beneath it.
void CopyRectAsBlocks(const Surface& game, const TRect& out, Surface& device, int n) {
    const auto rowBytes = static_cast<std::size_t>(out.width) * sizeof(std::uint32_t);
    for (int y = out.top; y < out.Bottom();) {
        const std::uint32_t* src = game.Row(y / n);
        std::uint32_t* first = device.Row(y) + out.left;
        WidenRow(src, first, out.left, out.Right(), n);
        // The rest of this block row, up to the next game row or the end.
        const int blockEnd = std::min((y / n + 1) * n, out.Bottom());
        for (int copy = y + 1; copy < blockEnd; ++copy)
            std::memcpy(device.Row(copy) + out.left, first, rowBytes);
        y = blockEnd;
    }
}

} // namespace

TRegion CopyAsBlocks(const Surface& game, const TRegion& changed, Surface& device, int n) {
    const TRect deviceArea = device.Bounds();
    TRegion written;
    for (const TRect& rect : changed.Rects()) {
        const TRect r = rect.Intersect(game.Bounds());
        const TRect out =
            TRect{r.left * n, r.top * n, r.width * n, r.height * n}.Intersect(deviceArea);
        if (out.IsEmpty()) continue;
        CopyRectAsBlocks(game, out, device, n);
        written.Add(out);
    }
    return written;
}
