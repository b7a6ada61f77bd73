// The colours of a window on a screen of 8 bits a pixel: each colour shows as
// the nearest of the cube's, by the pixel value the display gave that one.
#include "platform/drawing/ColourCube.h"

#include <gtest/gtest.h>

namespace {

int Distance(TColor a, TColor b) {
    const int dr = RedOf(a) - RedOf(b), dg = GreenOf(a) - GreenOf(b), db = BlueOf(a) - BlueOf(b);
    return dr * dr + dg * dg + db * db;
}

TEST(ColourCube, EveryChannelValueGoesToTheNearestColour) {
    // The cube's nearest colour is the nearest level of each channel, so each
    // value is tried in every channel, against all 216 colours.
    for (int v = 0; v < 256; ++v) {
        const auto u = static_cast<std::uint8_t>(v);
        const auto w = static_cast<std::uint8_t>(255 - v);
        for (const TColor c : {RGB(u, 0, w), RGB(w, u, 0), RGB(0, w, u)}) {
            int best = 0;
            for (int i = 1; i < ColourCube::Size; ++i)
                if (Distance(ColourCube::ColourAt(i), c) < Distance(ColourCube::ColourAt(best), c))
                    best = i;
            ASSERT_EQ(Distance(ColourCube::ColourAt(ColourCube::NearestIndex(c)), c),
                      Distance(ColourCube::ColourAt(best), c))
                << std::hex << c;
        }
    }
}

TEST(ColourCube, ConvertsAnAreaToTheDisplaysPixelValues) {
    ColourCube cube;
    for (int i = 0; i < ColourCube::Size; ++i)
        cube.SetPixel(i, static_cast<std::uint8_t>(255 - i));
    EXPECT_EQ(ColourCube::ColourAt(0), clBlack);
    EXPECT_EQ(ColourCube::ColourAt(ColourCube::Size - 1), clWhite);

    Surface s(4, 3, clWhite);
    s.SetPixel(1, 1, clRed);
    s.SetPixel(2, 1, RGB(30, 200, 100)); // nearest: 51, 204, 102
    std::uint8_t out[2][5] = {};         // a pitch wider than the area
    cube.Convert(s, {1, 1, 2, 2}, &out[0][0], 5);
    const auto pixel = [](int r, int g, int b) { return 255 - ((r * 6 + g) * 6 + b); };
    EXPECT_EQ(out[0][0], pixel(5, 0, 0));
    EXPECT_EQ(out[0][1], pixel(1, 4, 2));
    EXPECT_EQ(out[1][0], pixel(5, 5, 5));
    EXPECT_EQ(out[1][1], pixel(5, 5, 5));
    EXPECT_EQ(out[0][2], 0) << "wrote outside the area";
}

} // namespace
