// Text in the window fonts: measuring and drawing Windows-1252 captions with
// the built-in faces. Lines break at a carriage return, a line feed or the pair
// of them; tabs advance to the next stop of eight average character widths.
#pragma once
#include "platform/drawing/Color.h"
#include "platform/drawing/Font.h"

#include <string_view>

class Surface;

struct TTextSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const TTextSize&, const TTextSize&) = default;
};

// The height of one text line in `font` (the character height plus leading).
int TextLineHeight(const TFont& font);
// The width of one line of text (no line breaks are looked for).
int TextLineWidth(const TFont& font, std::string_view line);
// The size of `text` drawn in `font`: as wide as its widest line, as high as
// its lines together. Empty text is one line high and zero wide.
TTextSize TextExtent(const TFont& font, std::string_view text);

// Draws `text` with the top-left corner of its first line at (x, y), in the
// font's colour, setting only the pixels of the letters.
void DrawText(Surface& surface, int x, int y, const TFont& font, std::string_view text);
// Draws one line in `color`; when `underline` is a byte index into `line`, that
// character is underlined (a button's access key).
void DrawTextLine(Surface& surface, int x, int y, const TFont& font, std::string_view line,
                  TColor color, int underline = -1);
