// Reading a glyph bitmap that FreeType rendered, one bit or one byte a pixel:
// for the glyph tables made at build time and the faces rendered at run time.
#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>

// Whether pixel (x, y) of `bm` is set: a set bit, or a grey of half or more.
inline bool BitmapPixelSet(const FT_Bitmap& bm, int x, int y) {
    const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
    return bm.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x >> 3] >> (7 - (x & 7))) & 1 : row[x] >= 128;
}
