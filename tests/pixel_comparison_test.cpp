// The end-to-end tests' pixel comparison (render_board compare): a captured
// window against the board at the desktop's scale, in the bits a channel the
// screen keeps, exactly or within a tolerance; and captures read at any depth.
#include "support/PixelComparison.h"
#include "support/Ppm.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace {

// A small board of colours that differ in every channel.
Surface TestBoard() {
    Surface s(3, 2);
    const TColor colours[] = {0x102030, 0xF0E0D0, 0x808080, 0x000000, 0xFFFFFF, 0x7F3A99};
    // Fills row by row: index 5, colour 0x7F3A99, lands at column 2, row 1, the pixel several
    // cases alter.
    for (int i = 0; i < 6; ++i)
        s.SetPixel(i % 3, i / 3, colours[i]);
    return s;
}

struct Case {
    const char* what;
    PixelComparison how;
    // Takes the window by reference, so a case may alter one pixel or replace the whole surface
    // with one of another size.
    std::function<void(Surface&)> change; // to the window, made from the board at how.scale
    std::string expected;                 // "" for a match
};

TEST(PixelComparison, HoldsTheWindowAgainstTheBoard) {
    // The values are the scale, the bits kept of red, green and blue, and the largest allowed
    // difference in a channel; with that left empty, the kept bits must be equal.
    const PixelComparison exact, doubled{2, {8, 8, 8}, {}}, screen565{1, {5, 6, 5}, {}},
        tolerant{1, {8, 8, 8}, 50};
    // With five bits, red 0x10 and 0x17 both keep 00010, while 0x18 keeps 00011 and differs. With
    // six, green 0x20 and 0x23 both keep 001000, while 0x24 keeps 001001. For the tolerance, blue
    // goes from 208 to 158, exactly 50 off and without borrowing from green, and red goes from 240
    // to 189, which is 51 off.
    const Case cases[] = {
        {"the same pixels", exact, [](Surface&) {}, ""},
        {"blue off by one", exact, [](Surface& w) { w.SetPixel(2, 1, 0x7F3A98); },
         "1 pixels differ"},
        {"each pixel a 2x2 block", doubled, [](Surface&) {}, ""},
        {"the last device pixel of a block", doubled,
         [](Surface& w) { w.SetPixel(5, 3, 0x7F3A98); }, "1 pixels differ"},
        {"the board at scale 1 against a doubled window", exact,
         [](Surface& w) { w = Scaled(w, 2); }, "the window is 6x4, the board at scale 1 3x2"},
        {"red's three low bits dropped", screen565, [](Surface& w) { w.SetPixel(0, 0, 0x172030); },
         ""},
        {"red's fifth bit", screen565, [](Surface& w) { w.SetPixel(0, 0, 0x182030); },
         "1 pixels differ"},
        {"green's two low bits dropped", screen565, [](Surface& w) { w.SetPixel(0, 0, 0x102330); },
         ""},
        {"green's sixth bit", screen565, [](Surface& w) { w.SetPixel(0, 0, 0x102430); },
         "1 pixels differ"},
        {"off by the tolerance", tolerant, [](Surface& w) { w.SetPixel(1, 0, 0xF0E0D0 - 50); }, ""},
        {"off by one more", tolerant, [](Surface& w) { w.SetPixel(1, 0, 0xF0E0D0 - (51 << 16)); },
         "a colour channel is off by 51 (at most 50 allowed)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Surface window = Scaled(TestBoard(), c.how.scale);
        c.change(window);
        // A match has no value and becomes the empty string, so matches and full messages go
        // through the same check.
        EXPECT_EQ(Mismatch(window, TestBoard(), c.how).value_or(""), c.expected);
    }
}

std::string WriteFile(const std::string& name, const std::string& bytes) {
    const std::string path = testing::TempDir() + name;
    // Binary mode keeps the bytes as given. The unnamed stream is closed at the end of this
    // statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST(PixelComparison, ReadsCapturesOfAnyDepthRoundedToEightBits) {
    const std::string path = testing::TempDir() + "board.ppm";
    ASSERT_TRUE(WritePpm(TestBoard(), path));
    // Writing and reading back at eight bits must lose nothing.
    EXPECT_EQ(DifferentPixels(ReadPpm(path), TestBoard()), 0);

    // One pixel at 10 bits a channel: 1023 is 255, 514 is 128.1, 3 is 0.75.
    const Surface ten =
        ReadPpm(WriteFile("ten.ppm", std::string("P6\n# a comment\n1 1\n1023\n") +
                                         std::string("\x03\xFF\x02\x02\x00\x03", 6)));
    // Samples past 255 take two bytes, high byte first, so 0x03FF is 1023. Blue tells rounding
    // from truncation: 0.75 must become 1, not 0.
    EXPECT_EQ(ten.Pixel(0, 0), 0xFF8001u);
    // At 16 bits: 65535 is 255, 32896 is 128.
    const Surface sixteen = ReadPpm(WriteFile(
        "sixteen.ppm", std::string("P6 1 1 65535\n") + std::string("\xFF\xFF\x80\x80\0\0", 6)));
    // Here the division is exact, since 65535 / 255 = 257 and 257 x 128 = 32896.
    EXPECT_EQ(sixteen.Pixel(0, 0), 0xFF8000u);
}

TEST(PixelComparison, RefusesWhatIsNoPictureWithAReason) {
    // The header cases stand just outside what is accepted: 65536 is one past the largest 16-bit
    // value. The short picture needs 2 x 3 = 6 bytes and has 5. The huge size must be refused from
    // the header, with that reason and not the one for missing pixels.
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"a text PPM", "P3\n1 1\n255\n0 0 0\n", "is no binary PPM picture"},
        {"no size", "P6\n\n255\n", "is no binary PPM picture"},
        {"a largest value of 0", "P6\n1 1\n0\n\0\0\0", "is no binary PPM picture"},
        {"a largest value past 16 bits", "P6\n1 1\n65536\n", "is no binary PPM picture"},
        {"a pixel short", "P6\n2 1\n255\n\1\2\3\4\5", "ends before its last pixel"},
        {"a huge size", "P6\n99999999 99999999\n255\n", "is no binary PPM picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            ReadPpm(WriteFile("bad.ppm", c.bytes));
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& e) {
            // Looks for the reason anywhere in the message, which leaves room for other text
            // around it.
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
    // A file that cannot be opened is reported by the same exception type, not as an empty
    // picture.
    EXPECT_THROW(ReadPpm(testing::TempDir() + "no such file.ppm"), std::runtime_error);
}

} // namespace
