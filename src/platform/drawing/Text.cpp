// Measuring and drawing text line by line with the built-in typefaces.
#include "platform/drawing/Text.h"

#include "platform/drawing/Surface.h"
#include "platform/drawing/Typeface.h"

#include <algorithm>

namespace {

const Typeface& FaceOf(const TFont& font) {
    return Typeface::For(font.height, font.bold);
}

// Calls `line(text)` for each line of `text`: a CR LF pair, a lone CR or a lone
// LF ends a line.
template <class F> void ForEachLine(std::string_view text, F&& line) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        line(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    line(text.substr(start));
}

// The pen position after character `c` drawn at pen position `x`.
int Advance(const Typeface& face, int x, unsigned char c) {
    if (c == '\t') {
        const int stop = std::max(1, 8 * face.AverageWidth());
        return (x / stop + 1) * stop;
    }
    return x + face.Glyph(c).advance;
}

void DrawGlyph(Surface& surface, int x, int y, const TGlyph& g, TColor color) {
    for (int row = 0; row < g.height; ++row)
        for (int col = 0; col < g.width; ++col)
            if (g.Pixel(col, row)) surface.SetPixel(x + g.left + col, y + g.top + row, color);
}

} // namespace

int TextLineHeight(const TFont& font) {
    return FaceOf(font).LineHeight();
}

int TextLineWidth(const TFont& font, std::string_view line) {
    const Typeface& face = FaceOf(font);
    int x = 0;
    for (unsigned char c : line)
        x = Advance(face, x, c);
    // Synthetic bold overstrikes one pixel to the right: the line is one pixel
    // wider than its advances (the overhang).
    if (font.bold && !line.empty()) ++x;
    return x;
}

TTextSize TextExtent(const TFont& font, std::string_view text) {
    TTextSize size;
    ForEachLine(text, [&](std::string_view line) {
        size.width = std::max(size.width, TextLineWidth(font, line));
        size.height += TextLineHeight(font);
    });
    return size;
}

void DrawText(Surface& surface, int x, int y, const TFont& font, std::string_view text) {
    ForEachLine(text, [&](std::string_view line) {
        DrawTextLine(surface, x, y, font, line, font.color);
        y += TextLineHeight(font);
    });
}

void DrawTextLine(Surface& surface, int x, int y, const TFont& font, std::string_view line,
                  TColor color, int underline) {
    const Typeface& face = FaceOf(font);
    int pen = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        const int next = Advance(face, pen, c);
        if (c != '\t') DrawGlyph(surface, x + pen, y, face.Glyph(c), color);
        if (static_cast<int>(i) == underline) {
            // The underline runs one row below the baseline's row, kept inside the line.
            const int row = std::min(face.Ascent() + 1, face.LineHeight() - 1);
            surface.FillRect({x + pen, y + row, next - pen, 1}, color);
        }
        pen = next;
    }
}
