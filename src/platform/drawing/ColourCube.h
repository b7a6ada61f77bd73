// The colours of a window on a screen of 8 bits a pixel: the sixteen standard
// colours of the windows, then a cube of six levels a channel, each given the
// pixel value the display chose for it. The standard colours show exactly, so
// the windows' flat colours are never dithered; every other colour (the
// pictures') is dithered against the cube by a fixed pattern, so that the same
// picture at the same place always gives the same pixels.
#pragma once
#include "platform/drawing/Color.h"
#include "platform/drawing/Rect.h"
#include "platform/drawing/Surface.h"

#include <array>
#include <cstdint>

class ColourCube {
  public:
    static constexpr int Standard = 16;
    static constexpr int Levels = 6;
    static constexpr int Size = Standard + Levels * Levels * Levels;
    // The distance between two levels of a channel in the cube: no channel of
    // a dithered pixel is this far from the colour it stands for.
    static constexpr int Step = 255 / (Levels - 1);

    // Colour number `index`: the standard colours, then the cube's, whose red
    // varies slowest and blue fastest.
    static TColor ColourAt(int index);
    // The number of the colour that shows `c` at point (x, y) of a window.
    static int IndexAt(TColor c, int x, int y);

    // The display's pixel value for colour number `index`.
    void SetPixel(int index, std::uint8_t pixel) { pixels_[index] = pixel; }

    // Writes area `r` of `source` as pixel values, one byte a pixel, to
    // `target`, whose first byte is the pixel at (r.left, r.top).
    void Convert(const Surface& source, const TRect& r, std::uint8_t* target, int pitch) const;

  private:
    std::array<std::uint8_t, Size> pixels_{};
};
