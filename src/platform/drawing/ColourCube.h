// The colours of a window on a screen of 8 bits a pixel: a cube of six levels
// a channel, each of its 216 colours given the pixel value the display chose
// for it. Every colour of ours is shown as the nearest colour of the cube.
#pragma once
#include "platform/drawing/Color.h"
#include "platform/drawing/Rect.h"
#include "platform/drawing/Surface.h"

#include <array>
#include <cstdint>

class ColourCube {
  public:
    static constexpr int Levels = 6;
    static constexpr int Size = Levels * Levels * Levels;

    // The cube's colour number `index`: red varies slowest, blue fastest.
    static TColor ColourAt(int index);
    // The number of the cube's colour nearest to `c`.
    static int NearestIndex(TColor c);

    // The display's pixel value for the cube's colour number `index`.
    void SetPixel(int index, std::uint8_t pixel) { pixels_[index] = pixel; }
    std::uint8_t PixelFor(TColor c) const { return pixels_[NearestIndex(c)]; }

    // Writes area `r` of `source` as pixel values, one byte a pixel, to
    // `target`, whose first byte is the pixel at (r.left, r.top).
    void Convert(const Surface& source, const TRect& r, std::uint8_t* target, int pitch) const;

  private:
    std::array<std::uint8_t, Size> pixels_{};
};
