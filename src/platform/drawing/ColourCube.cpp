// Levels 0, 51, 102, 153, 204 and 255: the nearest to a channel value v is
// v / 51 rounded, and in a cube the nearest colour is the nearest level of
// each channel.
#include "platform/drawing/ColourCube.h"

namespace {

constexpr int Step = 255 / (ColourCube::Levels - 1);

constexpr int NearestLevel(std::uint8_t v) {
    return (v + Step / 2) / Step;
}

} // namespace

TColor ColourCube::ColourAt(int index) {
    const auto level = [](int n) { return static_cast<std::uint8_t>(n * Step); };
    return RGB(level(index / (Levels * Levels)), level(index / Levels % Levels),
               level(index % Levels));
}

int ColourCube::NearestIndex(TColor c) {
    return (NearestLevel(RedOf(c)) * Levels + NearestLevel(GreenOf(c))) * Levels +
           NearestLevel(BlueOf(c));
}

void ColourCube::Convert(const Surface& source, const TRect& r, std::uint8_t* target,
                         int pitch) const {
    for (int y = 0; y < r.height; ++y) {
        const std::uint32_t* from = source.Row(r.top + y) + r.left;
        std::uint8_t* to = target + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < r.width; ++x)
            to[x] = PixelFor(from[x]);
    }
}
