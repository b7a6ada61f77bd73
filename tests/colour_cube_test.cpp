// The colours of a window on a screen of 8 bits a pixel: the standard colours
// show exactly, every other colour is dithered against the cube, never a step
// off and true on average, by the pixel value the display gave each colour.
#include "platform/drawing/ColourCube.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr TColor Standard[] = {clBlack, clMaroon,  clGreen, clOlive, clNavy, clPurple,
                               clTeal,  clSilver,  clGray,  clRed,   clLime, clYellow,
                               clBlue,  clFuchsia, clAqua,  clWhite};

TEST(ColourCube, StandardColoursShowExactlyEverywhere) {
    for (const TColor c : Standard)
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                ASSERT_EQ(ColourCube::ColourAt(ColourCube::IndexAt(c, x, y)), c) << std::hex << c;
}

TEST(ColourCube, OtherColoursAreDitheredWithinAStepAndTrueOnAverage) {
    // Each channel value, in every channel, over a block of the pattern.
    for (int v = 0; v < 256; ++v) {
        const auto u = static_cast<std::uint8_t>(v);
        const auto w = static_cast<std::uint8_t>(255 - v);
        for (const TColor c : {RGB(u, 1, w), RGB(w, u, 1), RGB(1, w, u)}) {
            int sum[3] = {};
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x) {
                    const TColor shown = ColourCube::ColourAt(ColourCube::IndexAt(c, x, y));
                    ASSERT_EQ(ColourCube::IndexAt(c, x + 8, y + 4),
                              ColourCube::IndexAt(c, x, y)); // a fixed pattern
                    const int got[3] = {RedOf(shown), GreenOf(shown), BlueOf(shown)};
                    const int want[3] = {RedOf(c), GreenOf(c), BlueOf(c)};
                    for (int k = 0; k < 3; ++k) {
                        ASSERT_LT(std::abs(got[k] - want[k]), ColourCube::Step) << std::hex << c;
                        sum[k] += got[k];
                    }
                }
            const int want[3] = {RedOf(c), GreenOf(c), BlueOf(c)};
            for (int k = 0; k < 3; ++k)
                EXPECT_LE(std::abs(sum[k] - want[k] * 16), ColourCube::Step * 16 / 32)
                    << std::hex << c << " channel " << k;
        }
    }
}

TEST(ColourCube, ConvertsAnAreaToTheDisplaysPixelValuesByPosition) {
    ColourCube cube;
    for (int i = 0; i < ColourCube::Size; ++i)
        cube.SetPixel(i, static_cast<std::uint8_t>(255 - i));
    const TColor picture = RGB(30, 200, 100);
    Surface s(6, 4, clWhite);
    for (int y = 1; y < 3; ++y)
        for (int x = 1; x < 5; ++x)
            s.SetPixel(x, y, picture);
    s.SetPixel(1, 1, clTeal);
    std::uint8_t out[2][6] = {}; // a pitch wider than the area
    cube.Convert(s, {1, 1, 4, 2}, &out[0][0], 6);
    EXPECT_EQ(out[0][0], 255 - 6) << "teal";
    for (int y = 0; y < 2; ++y)
        for (int x = y == 0 ? 1 : 0; x < 4; ++x)
            EXPECT_EQ(out[y][x], 255 - ColourCube::IndexAt(picture, x + 1, y + 1)) << x << "," << y;
    EXPECT_EQ(out[0][4], 0) << "wrote outside the area";
}

} // namespace
