// Ordered dithering with a 4 x 4 matrix: at each point a channel takes the
// cube's level below or above its value, the upper one where the value's
// fraction of a step is above the point's threshold, so that the levels of a
// block of 16 pixels average out to the value. The standard colours are
// recognised by their channels (each 0, 128, 192 or 255) before any dithering.
#include "platform/drawing/ColourCube.h"

namespace {

constexpr TColor StandardColours[ColourCube::Standard] = {
    clBlack, clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clSilver,
    clGray,  clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};

constexpr int Side = 4;
constexpr int Matrix[Side][Side] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// The level of channel value v where the threshold is (m + 1/2) / 16 of a step.
constexpr int LevelOf(int v, int m) {
    constexpr int Cells = Side * Side;
    return (v * 2 * Cells + (2 * Cells - 1 - 2 * m) * ColourCube::Step) /
           (ColourCube::Step * 2 * Cells);
}

struct Tables {
    // The level of each channel value for each entry of the matrix.
    std::uint8_t level[Side * Side][256]{};
    // Which of 0, 128, 192 and 255 a channel value is, or 4 for another.
    std::uint8_t kind[256]{};
    // The standard colour of each three kinds of channel, or -1.
    std::int8_t standard[4 * 4 * 4]{};
};

constexpr Tables MakeTables() {
    Tables t;
    for (int m = 0; m < Side * Side; ++m)
        for (int v = 0; v < 256; ++v)
            t.level[m][v] = static_cast<std::uint8_t>(LevelOf(v, m));
    for (int v = 0; v < 256; ++v)
        t.kind[v] = 4;
    const int values[4] = {0, 128, 192, 255};
    for (int k = 0; k < 4; ++k)
        t.kind[values[k]] = static_cast<std::uint8_t>(k);
    for (auto& s : t.standard)
        s = -1;
    for (int i = 0; i < ColourCube::Standard; ++i) {
        const TColor c = StandardColours[i];
        const int k = (t.kind[RedOf(c)] * 4 + t.kind[GreenOf(c)]) * 4 + t.kind[BlueOf(c)];
        t.standard[k] = static_cast<std::int8_t>(i);
    }
    return t;
}

constexpr Tables Table = MakeTables();

} // namespace

TColor ColourCube::ColourAt(int index) {
    if (index < Standard) return StandardColours[index];
    index -= Standard;
    const auto level = [](int n) { return static_cast<std::uint8_t>(n * Step); };
    return RGB(level(index / (Levels * Levels)), level(index / Levels % Levels),
               level(index % Levels));
}

int ColourCube::IndexAt(TColor c, int x, int y) {
    const int r = RedOf(c), g = GreenOf(c), b = BlueOf(c);
    const int kr = Table.kind[r], kg = Table.kind[g], kb = Table.kind[b];
    if ((kr | kg | kb) < 4) {
        const int s = Table.standard[(kr * 4 + kg) * 4 + kb];
        if (s >= 0) return s;
    }
    const auto& level = Table.level[Matrix[y & (Side - 1)][x & (Side - 1)]];
    return Standard + (level[r] * Levels + level[g]) * Levels + level[b];
}

void ColourCube::Convert(const Surface& source, const TRect& r, std::uint8_t* target,
                         int pitch) const {
    for (int y = 0; y < r.height; ++y) {
        const std::uint32_t* from = source.Row(r.top + y) + r.left;
        std::uint8_t* to = target + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < r.width; ++x)
            to[x] = pixels_[IndexAt(from[x], r.left + x, r.top + y)];
    }
}
