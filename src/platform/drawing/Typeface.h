// The glyph bitmaps of the window fonts. Character heights 11, 13 and 16 come
// from the bitmap sans-serif face, 19 and 32 from strikes made from an outline
// sans-serif face with the line heights the bitmap family gives them (24 and
// 37): all five as glyph tables made at build time, drawn where they lie.
// Other heights come from that outline face itself, and bold from drawing
// every glyph again one pixel to the right, rendered on first use.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

struct TGlyph {
    int advance = 0;
    int left = 0; // offset of the bitmap from the pen position
    int top = 0;  // offset of the bitmap from the top of the line
    int width = 0;
    int height = 0;
    // Rows of RowBytes() bytes, the leftmost pixel in the highest bit.
    const std::uint8_t* bits = nullptr;

    int RowBytes() const { return (width + 7) / 8; }
    bool Pixel(int x, int y) const {
        return (bits[static_cast<std::size_t>(y) * RowBytes() + (x >> 3)] >> (7 - (x & 7))) & 1;
    }
};

class Typeface {
  public:
    int LineHeight() const { return lineHeight_; }
    int Ascent() const { return ascent_; }
    int AverageWidth() const { return averageWidth_; }
    // The glyph of a Windows-1252 byte.
    const TGlyph& Glyph(unsigned char c) const { return glyphs_[c]; }

    // The face for a character height and weight; built on first use and kept.
    static const Typeface& For(int height, bool bold);

    Typeface() = default;
    Typeface(Typeface&&) = default;
    Typeface& operator=(Typeface&&) = default;
    // A copy's glyphs would point into the original's bitmaps.
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

  private:
    friend class TypefaceBuilder;
    int lineHeight_ = 0;
    int ascent_ = 0;
    int averageWidth_ = 0;
    std::array<TGlyph, 256> glyphs_;
    // The bitmaps of glyphs rendered at run time; a table's lie in the table.
    std::vector<std::uint8_t> ownBits_;
};
