// The game's Windows-1252 texts as the desktop gets them, in UTF-8, and the
// code points the fonts look their glyphs up by.
#include "platform/drawing/Windows1252.h"

#include <gtest/gtest.h>

TEST(DesktopText, ConvertsWindows1252ToUtf8) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Passerive et plus...", "Passerive et plus..."},
        {"GAGN\xC9 !!!", "GAGN\xC3\x89 !!!"},                     // Latin-1 range
        {"\x80 \x9F \x85", "\xE2\x82\xAC \xC5\xB8 \xE2\x80\xA6"}, // the code page's extras
        {"\x81\x8D", "\xC2\x81\xC2\x8D"}, // unassigned bytes keep their value
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8FromWindows1252(c.in), c.out) << c.in;
}
