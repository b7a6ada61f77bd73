// A glyph table as the build makes it (tools/make_strike): the glyphs of the
// 256 Windows-1252 bytes, in byte order, with their bitmaps packed one bit a
// pixel, rows of whole bytes, the leftmost pixel in the highest bit. Compiled
// into the program, so nothing is parsed or rendered at run time.
#pragma once
#include <cstdint>

struct TStrikeGlyph {
    std::int16_t advance;
    std::int16_t left;   // of the bitmap, from the pen
    std::int16_t top;    // rows of the bitmap above the baseline
    std::uint16_t width; // of the bitmap, in pixels
    std::uint16_t height;
    std::uint32_t offset; // of the bitmap's first row in the table's bits
};

struct TStrikeTable {
    int lineHeight;
    int ascent;
    int averageWidth;
    const TStrikeGlyph* glyphs; // 256 of them
    const std::uint8_t* bits;
};

// The three faces of the bitmap sans-serif font, character heights 11, 13
// and 16, as the font draws them.
extern const TStrikeTable SansBitmap11;
extern const TStrikeTable SansBitmap13;
extern const TStrikeTable SansBitmap16;
// The strikes of the two large window font sizes, 19 and 32.
extern const TStrikeTable SansStrike19;
extern const TStrikeTable SansStrike32;
