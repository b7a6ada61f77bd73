// The built-in faces behind the window fonts, rendered once into one-bit glyph
// bitmaps. Character heights 11, 13 and 16 come from the bitmap sans-serif
// face; other heights from an outline sans-serif face of close proportions,
// given the line height the bitmap family would have.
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
    std::vector<std::uint8_t> bits; // width * height, 1 for a set pixel
};

class TTypeface {
  public:
    int LineHeight() const { return lineHeight_; }
    int Ascent() const { return ascent_; }
    int AverageWidth() const { return averageWidth_; }
    // The glyph of a Windows-1252 byte.
    const TGlyph& Glyph(unsigned char c) const { return glyphs_[c]; }

    // The face for a character height and weight; built on first use and kept.
    static const TTypeface& For(int height, bool bold);

  private:
    friend class TTypefaceBuilder;
    int lineHeight_ = 0;
    int ascent_ = 0;
    int averageWidth_ = 0;
    std::array<TGlyph, 256> glyphs_;
};
