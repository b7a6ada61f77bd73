// Text measurement and drawing with the built-in faces: the sizes the window
// definitions were laid out with, line breaks, bold and clipping.
#include "platform/drawing/Surface.h"
#include "platform/drawing/Text.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TFont Font(int height, bool bold = false) {
    TFont f;
    f.height = height;
    f.bold = bold;
    return f;
}

struct ExtentCase {
    int height;
    bool bold;
    const char* text;
    std::optional<int> width; // none where only the line height is checked
    int lineHeight;
};

TEST(Text, MeasuresTextAsTheWindowsWereLaidOut) {
    const ExtentCase cases[] = {
        {11, false, "0", 6, 13},
        {11, false, "voyage", 35, 13},
        {11, false, "", 0, 13},
        // S'il laisse le loup avec la chèvre, le loup mange la chèvre.
        {13, false, "S'il laisse le loup avec la ch\xE8vre, le loup mange la ch\xE8vre.", 343, 16},
        // Clique sur les « personnages » ... (ends in a space, which counts)
        {13, false,
         "Clique sur les \xAB personnages \xBB pour les faire monter ou descendre du bateau. ", 462,
         16},
        // Synthetic bold: one pixel more a character, plus one for the overstrike.
        {16, true, "Voici une solution possible :", 224, 20},
        // The larger faces: only their line height is exact here.
        {19, false, "x", std::nullopt, 24},
        {32, false, "x", std::nullopt, 37},
    };
    for (const ExtentCase& c : cases) {
        SCOPED_TRACE(c.text);
        const TTextSize size = TextExtent(Font(c.height, c.bold), c.text);
        if (c.width) {
            EXPECT_EQ(size.width, *c.width);
        }
        EXPECT_EQ(size.height, c.lineHeight);
    }
}

TEST(Text, BreaksLinesAtCarriageReturnLineFeedOrBoth) {
    const TFont f = Font(13);
    const int one = TextLineWidth(f, "mais");
    const int longer = TextLineWidth(f, "deux places");
    for (const char* text : {"mais\rdeux places", "mais\ndeux places", "mais\r\ndeux places"}) {
        EXPECT_EQ(TextExtent(f, text), (TTextSize{longer, 32})) << "newline form " << text[4] + 0;
    }
    EXPECT_EQ(TextExtent(f, "deux places\rmais"), (TTextSize{longer, 32}));
    EXPECT_EQ(TextExtent(f, "mais\r\r"), (TTextSize{one, 48}));
}

// The rectangle of the pixels of `color` on the surface.
TRect InkBounds(const Surface& s, TColor color) {
    TRect ink;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.Pixel(x, y) == color) ink = ink.Union({x, y, 1, 1});
    return ink;
}

TEST(Text, DrawsOnlyInsideItsExtentAndOnlyLetterPixels) {
    Surface s(80, 40, clBlue);
    TFont f = Font(11);
    f.color = clYellow;
    DrawText(s, 10, 5, f, "voyage");
    const TRect ink = InkBounds(s, clYellow);
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_EQ(ink.Intersect({10, 5, 35, 13}), ink);
    // Only letters are set: the background between them is untouched.
    EXPECT_EQ(s.Pixel(10, 5), clBlue);
}

TEST(Text, BoldOverstrikesOnePixelToTheRight) {
    Surface regular(40, 20, clWhite), bold(40, 20, clWhite);
    DrawTextLine(regular, 2, 2, Font(11), "l", clBlack);
    DrawTextLine(bold, 2, 2, Font(11, true), "l", clBlack);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x + 1 < 40; ++x)
            if (regular.Pixel(x, y) == clBlack) {
                EXPECT_EQ(bold.Pixel(x, y), clBlack);
                EXPECT_EQ(bold.Pixel(x + 1, y), clBlack);
            }
    EXPECT_EQ(InkBounds(bold, clBlack).width, InkBounds(regular, clBlack).width + 1);
}

TEST(Text, UnderlinesTheAccessKeyUnderItsCharacterOnly) {
    Surface s(60, 20, clWhite);
    const TFont f = Font(11);
    DrawTextLine(s, 0, 0, f, "Rejouer", clBlack, 0);
    const int rWidth = TextLineWidth(f, "R");
    // A full row under the R, nothing of it under the e.
    const int row = 12;
    for (int x = 0; x < rWidth; ++x)
        EXPECT_EQ(s.Pixel(x, row), clBlack) << x;
    EXPECT_EQ(s.Pixel(rWidth + 1, row), clWhite);
}

TEST(Text, NeverWritesOutsideTheClip) {
    Surface s(30, 20, clWhite);
    s.IntersectClip({0, 0, 10, 20});
    DrawText(s, 2, 2, Font(11), "voyage voyage");
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 30; ++x)
            ASSERT_EQ(s.Pixel(x, y), clWhite);
    // Far outside the surface: nothing happens, nothing breaks.
    DrawText(s, -5000, 9000, Font(32), "GAGN\xC9 !!!");
}

TEST(Text, EveryByteHasAGlyphOrAnEmptyOneAndNeverFails) {
    std::string all;
    for (int c = 1; c < 256; ++c)
        if (c != '\r' && c != '\n') all += static_cast<char>(c);
    for (int height : {11, 13, 16, 19, 32, 0, 1000}) {
        Surface s(50, 50);
        EXPECT_GT(TextLineWidth(Font(height), all), 0) << height;
        DrawText(s, 0, 0, Font(height, true), all);
    }
}

} // namespace
