// The four icons and the application icon, checked byte by byte against the
// icon layout they share, and the icon picture class: every depth it reads,
// drawing through the mask, malformed files refused.
#include "platform/drawing/Surface.h"
#include "platform/pictures/Icon.h"
#include "support/ArtTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The icon file inside a Picture.Data block: after the 18-byte block header
// and the class name "TIcon" with its length byte.
std::span<const std::uint8_t> IcoOf(std::span<const std::uint8_t> block) {
    return block.subspan(18 + 1 + 5);
}

// Low byte first: bytes E8 02 read as 0x02E8, which is 744. The index is not checked, so the
// caller must know that at + 1 lies inside the file; the tests assert the file size before they
// read.
std::uint32_t U16(std::span<const std::uint8_t> f, std::size_t at) {
    return f[at] | (f[at + 1] << 8);
}
// U16 already returns 32 unsigned bits, so shifting the upper half by 16 cannot run into a sign
// bit.
std::uint32_t U32(std::span<const std::uint8_t> f, std::size_t at) {
    return U16(f, at) | (U16(f, at + 2) << 16);
}

// The standard 16 colours in their usual order, as R, G, B.
const TColor Vga[16] = {clBlack, clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clSilver,
                        clGray,  clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};

TIcon IconOf(std::span<const std::uint8_t> block) {
    return TIcon(IcoOf(block));
}

TEST(StoredIcons, ShareOneLayoutAndPaletteWithTheirMaskCounts) {
    // Indexed in the order of Icons(), so a reordered or longer table needs this array changed
    // with it.
    const int transparentCounts[] = {0, 0, 483, 0};
    for (std::size_t i = 0; i < Icons().size(); ++i) {
        SCOPED_TRACE(Icons()[i].name);
        const auto f = IcoOf(Icons()[i].block());
        // 766 is 22 bytes of directory and entry plus the 744 of the image: 40 of header, 64 of
        // palette, 32 rows of 16 bytes of pixels and 32 rows of 4 bytes of mask. It is an ASSERT
        // because the reads below index the file unchecked.
        ASSERT_EQ(f.size(), 766u);
        // Directory: reserved, type 1 (icon), one image.
        EXPECT_EQ(U16(f, 0), 0u);
        EXPECT_EQ(U16(f, 2), 1u);
        EXPECT_EQ(U16(f, 4), 1u);
        // Entry: 32 x 32, 16 colours, 1 plane, 4 bits, 744 bytes at offset 22.
        EXPECT_EQ(f[6], 32);
        EXPECT_EQ(f[7], 32);
        EXPECT_EQ(f[8], 16);
        EXPECT_EQ(f[9], 0);
        EXPECT_EQ(U16(f, 10), 1u);
        EXPECT_EQ(U16(f, 12), 4u);
        EXPECT_EQ(U32(f, 14), 744u);
        EXPECT_EQ(U32(f, 18), 22u);
        // Bitmap header: 40 bytes, 32 wide, 64 high (image and mask), 1 plane,
        // 4 bits, uncompressed.
        EXPECT_EQ(U32(f, 22), 40u);
        EXPECT_EQ(U32(f, 26), 32u);
        EXPECT_EQ(U32(f, 30), 64u);
        EXPECT_EQ(U16(f, 34), 1u);
        EXPECT_EQ(U16(f, 36), 4u);
        EXPECT_EQ(U32(f, 38), 0u);
        for (int k = 0; k < 16; ++k) {
            // The palette follows the bitmap header, at 22 + 40 = 62. Entry 15 starts at 122, so
            // the pixels start at 126.
            const std::size_t at = 62 + 4 * k; // B, G, R, 0
            EXPECT_EQ(RGB(f[at + 2], f[at + 1], f[at]), Vga[k]) << "palette entry " << k;
            EXPECT_EQ(f[at + 3], 0);
        }
        const TIcon icon(f);
        int transparent = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                transparent += icon.Transparent(x, y);
        EXPECT_EQ(transparent, transparentCounts[i]);
    }
}

TEST(StoredIcons, ArrowsAreExactAndMirrored) {
    const TIcon right = IconOf(art::RightArrowPicture());
    const TIcon left = IconOf(art::LeftArrowPicture());
    for (int row = 0; row < 32; ++row) {
        for (int col = 0; col < 32; ++col) {
            // The head narrows by one column for each row away from row 16: that row reaches
            // column 30, while rows 9 and 23 hold column 23 alone.
            const bool head = 9 <= row && row <= 23 && 23 <= col && col <= 30 - std::abs(row - 16);
            const bool shaft = 13 <= row && row <= 19 && 1 <= col && col <= 22;
            const TColor expected = (head || shaft) ? clYellow : clBlue;
            ASSERT_EQ(right.ColorAt(col, row), expected) << "row " << row << " col " << col;
            // The same expected colour is looked up at the mirrored column, so column 1 of the
            // right arrow is compared with column 30 of the left one.
            ASSERT_EQ(left.ColorAt(31 - col, row), expected) << "row " << row << " col " << col;
        }
    }
}

TEST(MainIcon, IsOneOpaque256ColourImageInABlackFrame) {
    // This block starts directly with the icon directory, so IcoOf must not be applied to it.
    const std::span<const std::uint8_t> f = art::MainIcon();
    // 22 bytes of directory and entry plus 2216 of image: 40 of header, 256 palette entries of 4
    // bytes, 1024 pixels of one byte and 128 bytes of mask.
    ASSERT_EQ(f.size(), 2238u);
    EXPECT_EQ(U16(f, 4), 1u); // one image
    EXPECT_EQ(f[6], 32);      // 32 x 32
    EXPECT_EQ(f[7], 32);
    // The count has one byte, which cannot hold 256, so 0 stands for it.
    EXPECT_EQ(f[8], 0);        // 256 colours
    EXPECT_EQ(U16(f, 12), 8u); // 8 bits a pixel
    EXPECT_EQ(U32(f, 14), 2216u);
    EXPECT_EQ(U32(f, 18), 22u);
    EXPECT_EQ(U32(f, 30), 64u);
    EXPECT_EQ(U16(f, 36), 8u);
    const TIcon icon(f);
    ASSERT_EQ(icon.RgbaPixels().size(), 32u * 32 * 4);
    int ground = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            ASSERT_FALSE(icon.Transparent(x, y));
            if (x == 0 || y == 0 || x == 31 || y == 31) {
                EXPECT_EQ(icon.ColorAt(x, y), clBlack);
            }
            ground += icon.ColorAt(x, y) == RGB(51, 51, 153);
        }
    }
    EXPECT_GT(ground, 200) << "the blue-violet ground";
}

// A w x h icon file of `bits` a pixel: pixel (x, y) holds value(x, y), a
// palette index or, for 24 and 32 bits, a colour; mask(x, y) is its AND bit.
Bytes IconFile(int bits, int w, int h, const std::vector<TColor>& palette,
               const std::function<std::uint32_t(int, int)>& value,
               const std::function<bool(int, int)>& mask) {
    auto put32 = [](Bytes& b, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    // Rows are padded to whole groups of 4 bytes; the division must come before the
    // multiplication. Five pixels of 4 bits are 20 bits, (20 + 31) / 32 * 4 = 4 bytes; of 24 bits
    // they are 120 bits, giving 16 bytes.
    const std::size_t xorRow = (w * bits + 31) / 32 * 4, andRow = (w + 31) / 32 * 4;
    Bytes image;
    // Header size, width, and the height doubled because it counts the image and the mask
    // together: 3 rows are written as 6.
    for (std::uint32_t v : {40u, std::uint32_t(w), std::uint32_t(2 * h)})
        put32(image, v);
    image.insert(image.end(), {1, 0, static_cast<std::uint8_t>(bits), 0});
    for (int i = 0; i < 4; ++i)
        put32(image, 0); // compression, size, densities
    // The number of palette entries, at byte 54 of the finished file; 0 for 24 and 32 bits, where
    // pixels hold their colours.
    put32(image, static_cast<std::uint32_t>(palette.size()));
    put32(image, 0);
    for (TColor c : palette)
        image.insert(image.end(), {BlueOf(c), GreenOf(c), RedOf(c), 0});
    for (int y = h - 1; y >= 0; --y) { // bottom-up
        // Starts as zeros, which the OR below relies on and which leaves the padding clear.
        Bytes row(xorRow);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t v = value(x, y);
            if (bits >= 24) {
                std::uint8_t* p = &row[static_cast<std::size_t>(x) * (bits / 8)];
                // At 32 bits the fourth byte stays 0, so transparency is told by the AND mask
                // alone.
                p[0] = BlueOf(v), p[1] = GreenOf(v), p[2] = RedOf(v);
            } else {
                const int bit = x * bits;
                // The leftmost pixel takes the highest bits. At 4 bits, x = 2 gives bit 8 and a
                // shift of 4, the upper half of byte 1; x = 3 gives bit 12 and a shift of 0, the
                // lower half. An index too large for the depth would spill into the pixel to its
                // left.
                row[bit / 8] |= static_cast<std::uint8_t>(v << (8 - bits - bit % 8));
            }
        }
        image.insert(image.end(), row.begin(), row.end());
    }
    for (int y = h - 1; y >= 0; --y) {
        Bytes row(andRow);
        for (int x = 0; x < w; ++x)
            if (mask(x, y)) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        image.insert(image.end(), row.begin(), row.end());
    }
    Bytes file = {0,
                  0,
                  1,
                  0,
                  1,
                  0,
                  static_cast<std::uint8_t>(w),
                  static_cast<std::uint8_t>(h),
                  0,
                  0,
                  1,
                  0,
                  static_cast<std::uint8_t>(bits),
                  0};
    // The image is built first because the entry needs its size. These two fields bring the 14
    // bytes above to 22, the offset written next.
    put32(file, static_cast<std::uint32_t>(image.size()));
    put32(file, 22);
    file.insert(file.end(), image.begin(), image.end());
    return file;
}

TEST(Icon, ReadsEveryDepthLeftPixelHighAndRowsBottomUp) {
    const std::vector<TColor> palette = {clBlack, clRed,     clLime,  clBlue, clYellow,
                                         clAqua,  clFuchsia, clWhite, clGray};
    const int w = 5, h = 3; // odd sizes exercise the row padding
    // x + 2y runs from 0 to 8 over the 5 x 3 image, so all nine colours occur, and the uneven
    // weights make swapped axes or flipped rows show up.
    auto index = [](int x, int y) { return static_cast<std::uint32_t>((x + 2 * y) % 9); };
    auto mask = [](int x, int y) { return (x + y) % 3 == 0; };
    for (int bits : {1, 4, 8, 24, 32}) {
        SCOPED_TRACE(testing::Message() << bits << " bits");
        const std::uint32_t colours = bits == 1 ? 2 : 9;
        auto value = [&](int x, int y) {
            // At 1 bit the index is reduced to 0 or 1; the expected colour below is reduced the
            // same way. Pixel (4, 2) has index 8: clGray at the other depths, clBlack at 1 bit.
            const std::uint32_t i = index(x, y) % colours;
            return bits >= 24 ? palette[i] : i;
        };
        const std::vector<TColor> pal =
            bits >= 24 ? std::vector<TColor>{}
                       : std::vector<TColor>(palette.begin(), palette.begin() + colours);
        const TIcon icon(IconFile(bits, w, h, pal, value, mask));
        ASSERT_EQ(icon.Width(), w);
        ASSERT_EQ(icon.Height(), h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                EXPECT_EQ(icon.ColorAt(x, y), palette[index(x, y) % colours]) << x << "," << y;
                EXPECT_EQ(icon.Transparent(x, y), mask(x, y)) << x << "," << y;
            }
        }
    }
}

TEST(Icon, DrawsThroughItsMaskOverWhateverLiesBeneath) {
    const TIcon icon = IconOf(art::QuestionMarkPicture());
    for (TColor beneath : {clBlue, clBlack, clLime}) {
        Surface s(40, 40, beneath);
        // Drawn at (4, 3), the icon covers columns 4 to 35 and rows 3 to 34. The two pixels
        // checked at the end lie just outside, left of the top left corner and diagonally past the
        // bottom right one.
        icon.Draw(s, 4, 3);
        int showing = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const TColor expected = icon.Transparent(x, y) ? beneath : icon.ColorAt(x, y);
                ASSERT_EQ(s.Pixel(x + 4, y + 3), expected) << x << "," << y;
                showing += icon.Transparent(x, y);
            }
        }
        EXPECT_EQ(showing, 483);
        EXPECT_EQ(s.Pixel(3, 3), beneath);
        EXPECT_EQ(s.Pixel(36, 35), beneath);
    }
}

TEST(Icon, RefusesMalformedFilesSayingWhy) {
    const std::span<const std::uint8_t> good = IcoOf(art::QuestionMarkPicture());
    struct Case {
        const char* name;
        // Changes a copy of the good file in place. The offsets are those of the finished file: a
        // size of 0x02BC is 700, less than the 744 needed, and an image offset of 0xF0 is 240, so
        // that 240 + 744 passes the end at 766.
        std::function<void(Bytes&)> damage;
        const char* fragment;
    } cases[] = {
        {"cut short", [](Bytes& f) { f.resize(700); }, "runs past"},
        {"entry too small for the bitmap", [](Bytes& f) { f[14] = 0xBC, f[15] = 0x02; }, "shorter"},
        {"only a directory", [](Bytes& f) { f.resize(10); }, "too short"},
        {"a cursor file", [](Bytes& f) { f[2] = 2; }, "not an icon"},
        {"no image", [](Bytes& f) { f[4] = 0; }, "no image"},
        {"image past the end", [](Bytes& f) { f[18] = 0xF0; }, "runs past"},
        {"image size past the end", [](Bytes& f) { f[15] = 0x10; }, "runs past"},
        {"PNG image", [](Bytes& f) { f[22] = 0x89, f[23] = 'P'; }, "PNG"},
        {"header size past the image", [](Bytes& f) { f[23] = 0x10; }, "header"},
        {"odd doubled height", [](Bytes& f) { f[30] = 63; }, "x 63/2"},
        {"5 bits a pixel", [](Bytes& f) { f[36] = 5; }, "5 bits"},
        {"compressed", [](Bytes& f) { f[38] = 2; }, "compressed"},
        {"palette too short for a pixel", [](Bytes& f) { f[54] = 2; }, "palette entry"},
        {"palette too long", [](Bytes& f) { f[54] = 17; }, "palette entries"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so that no damage carries over to the next.
        Bytes f(good.begin(), good.end());
        c.damage(f);
        try {
            TIcon icon(f);
            // Reached only when the constructor returns without throwing.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            // Only a fragment has to occur, so the rest of the message may be reworded. An
            // exception of another type is not caught here and fails the test.
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

} // namespace
