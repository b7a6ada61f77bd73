// The drawings' JPEG files, checked marker by marker against the one format
// they all share, and the JPEG picture class: header at load, pixels on the
// first draw, broken files refused.
#include "platform/drawing/Surface.h"
#include "platform/pictures/JpegImage.h"
#include "support/ArtTable.h"
#include "support/JpegFixture.h"

#include <gtest/gtest.h>

#include <jpeglib.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The JPEG file inside a drawing's Picture.Data block: after the 18-byte
// block header, the class name "TJPEGImage" with its length byte, and M.
std::span<const std::uint8_t> JpegOf(std::span<const std::uint8_t> block) {
    return block.subspan(18 + 1 + 10 + 4);
}

struct Segment {
    std::uint8_t marker;
    std::span<const std::uint8_t> data; // after the length field
};

// Splits a JPEG file into its marker segments up to and including the scan
// header; `entropyEnd` is where the byte after the scan data sits.
std::vector<Segment> Segments(std::span<const std::uint8_t> f, std::size_t& entropyEnd) {
    std::vector<Segment> out;
    std::size_t i = 2;
    while (i + 4 <= f.size()) {
        EXPECT_EQ(f[i], 0xFF) << "at " << i;
        const std::uint8_t marker = f[i + 1];
        const std::size_t length = (f[i + 2] << 8) | f[i + 3];
        out.push_back({marker, f.subspan(i + 4, length - 2)});
        i += 2 + length;
        if (marker == 0xDA) break;
    }
    // Scan data ends at the first marker that is neither a stuffed 0xFF00
    // nor a restart marker.
    while (i + 1 < f.size() && !(f[i] == 0xFF && f[i + 1] != 0 && (f[i + 1] & 0xF8) != 0xD0))
        ++i;
    entropyEnd = i;
    return out;
}

// libjpeg's own copy of the standard Huffman tables of T.81 Annex K.3.
std::map<std::pair<int, int>, Bytes> StandardHuffmanTables() {
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    c.in_color_space = JCS_RGB;
    c.input_components = 3;
    jpeg_set_defaults(&c);
    std::map<std::pair<int, int>, Bytes> out;
    for (int id = 0; id < 2; ++id) {
        for (int cls = 0; cls < 2; ++cls) {
            const JHUFF_TBL* t = cls == 0 ? c.dc_huff_tbl_ptrs[id] : c.ac_huff_tbl_ptrs[id];
            int count = 0;
            for (int k = 1; k <= 16; ++k)
                count += t->bits[k];
            Bytes table(16 + static_cast<std::size_t>(count));
            std::copy(t->bits + 1, t->bits + 17, table.begin());
            std::copy(t->huffval, t->huffval + count, table.begin() + 16);
            out[{cls, id}] = table;
        }
    }
    jpeg_destroy_compress(&c);
    return out;
}

TEST(StoredJpegs, FollowTheOneFormatMarkerByMarker) {
    const auto standard = StandardHuffmanTables();
    // Sanity of the oracle: the luminance DC code-length counts of Annex K.3.
    const Bytes dcLuminanceBits = {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(
        std::equal(dcLuminanceBits.begin(), dcLuminanceBits.end(), standard.at({0, 0}).begin()));

    for (const ArtPicture& p : Drawings()) {
        SCOPED_TRACE(p.name);
        const auto f = JpegOf(p.block());
        ASSERT_GE(f.size(), 4u);
        EXPECT_EQ(f[0], 0xFF);
        EXPECT_EQ(f[1], 0xD8); // SOI
        std::size_t end = 0;
        const std::vector<Segment> segments = Segments(f, end);
        ASSERT_EQ(end + 2, f.size()) << "the file ends right after the scan";
        EXPECT_EQ(f[end], 0xFF);
        EXPECT_EQ(f[end + 1], 0xD9); // EOI

        int app0 = 0, sof0 = 0, sos = 0;
        std::map<int, Bytes> quant;
        std::map<std::pair<int, int>, Bytes> huffman;
        for (const Segment& s : segments) {
            const auto& d = s.data;
            switch (s.marker) {
            case 0xE0: { // JFIF 1.01, no density unit, 1:1, no thumbnail
                ++app0;
                const Bytes expected = {'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
                EXPECT_EQ(Bytes(d.begin(), d.end()), expected);
                break;
            }
            case 0xDB: // quantisation tables, 8-bit, all steps 1
                for (std::size_t k = 0; k + 65 <= d.size(); k += 65) {
                    EXPECT_EQ(d[k] >> 4, 0) << "8-bit precision";
                    quant[d[k] & 15] = Bytes(d.begin() + k + 1, d.begin() + k + 65);
                }
                EXPECT_EQ(d.size() % 65, 0u);
                break;
            case 0xC0: { // baseline, 8-bit, Y 2x2 on table 0, Cb and Cr 1x1 on table 1
                ++sof0;
                const Bytes expected = {8,
                                        static_cast<std::uint8_t>(p.height >> 8),
                                        static_cast<std::uint8_t>(p.height),
                                        static_cast<std::uint8_t>(p.width >> 8),
                                        static_cast<std::uint8_t>(p.width),
                                        3,
                                        1,
                                        0x22,
                                        0,
                                        2,
                                        0x11,
                                        1,
                                        3,
                                        0x11,
                                        1};
                EXPECT_EQ(Bytes(d.begin(), d.end()), expected);
                break;
            }
            case 0xC4: // Huffman tables
                for (std::size_t k = 0; k + 17 <= d.size();) {
                    int count = 0;
                    for (int b = 1; b <= 16; ++b)
                        count += d[k + b];
                    huffman[{d[k] >> 4, d[k] & 15}] =
                        Bytes(d.begin() + k + 1, d.begin() + k + 17 + count);
                    k += 17 + count;
                }
                break;
            case 0xDA: { // one interleaved scan of all three components
                ++sos;
                const Bytes expected = {3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0};
                EXPECT_EQ(Bytes(d.begin(), d.end()), expected);
                break;
            }
            default:
                ADD_FAILURE() << "unexpected marker 0x" << std::hex << int(s.marker);
            }
        }
        EXPECT_EQ(app0, 1);
        EXPECT_EQ(sof0, 1);
        EXPECT_EQ(sos, 1);
        ASSERT_EQ(quant.size(), 2u);
        EXPECT_EQ(quant[0], Bytes(64, 1));
        EXPECT_EQ(quant[1], Bytes(64, 1));
        EXPECT_EQ(huffman, standard);
    }
}

TEST(JpegImage, ReadsTheHeaderAtLoadAndDecodesOnlyOnFirstDraw) {
    struct Case {
        JpegOptions options;
    } cases[] = {{{.width = 21, .height = 13}},
                 {{.width = 17, .height = 9, .grayscale = true}},
                 {{.width = 40, .height = 24, .progressive = true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.options.width << "x" << c.options.height);
        const Bytes file = MakeJpeg(c.options);
        const TJPEGImage image(file);
        EXPECT_EQ(image.Width(), c.options.width);
        EXPECT_EQ(image.Height(), c.options.height);
        EXPECT_EQ(image.Grayscale(), c.options.grayscale);
        EXPECT_EQ(image.ProgressiveEncoding(), c.options.progressive);
        EXPECT_TRUE(std::ranges::equal(image.Data(), file));
        EXPECT_FALSE(image.Decoded());

        Surface s(c.options.width + 2, c.options.height + 2, clFuchsia);
        image.Draw(s, 1, 1);
        ASSERT_TRUE(image.Decoded());
        const Bytes reference = ReferenceDecode(file);
        EXPECT_EQ(image.Bitmap(), reference);
        const std::uint8_t* bitmap = image.Bitmap().data();
        image.Draw(s, 1, 1);
        EXPECT_EQ(image.Bitmap().data(), bitmap) << "the bitmap is kept, not decoded again";
        // Drawn opaque at its own size, the border left alone.
        const std::size_t last = reference.size() - 3;
        EXPECT_EQ(s.Pixel(c.options.width, c.options.height),
                  RGB(reference[last], reference[last + 1], reference[last + 2]));
        EXPECT_EQ(s.Pixel(0, 0), clFuchsia);
        EXPECT_EQ(s.Pixel(c.options.width + 1, c.options.height + 1), clFuchsia);
    }
}

TEST(JpegImage, EmptyFileIsAnEmptyPicture) {
    const TJPEGImage image({});
    EXPECT_TRUE(image.Empty());
    Surface s(4, 4, clFuchsia);
    image.Draw(s, 0, 0);
    EXPECT_EQ(s.Pixel(0, 0), clFuchsia);
}

TEST(JpegImage, RefusesBrokenFilesWithLibjpegsReason) {
    const Bytes good = MakeJpeg();
    const std::uint8_t sofMarker[] = {0xFF, 0xC0};
    const auto sof =
        std::search(good.begin(), good.end(), std::begin(sofMarker), std::end(sofMarker)) -
        good.begin();
    Bytes notJpeg = {'G', 'I', 'F', '8', '9', 'a', 0, 0};
    Bytes headerCut(good.begin(), good.begin() + 40);
    Bytes hugeWidth = good;
    hugeWidth[sof + 7] = 0xFF; // after marker, length, precision and height: width 0xFFxx
    for (const auto& [name, file, fragment] : {std::tuple{"not a JPEG", notJpeg, "header"},
                                               std::tuple{"cut in its header", headerCut, "header"},
                                               std::tuple{"too wide", hugeWidth, "out of range"}}) {
        SCOPED_TRACE(name);
        try {
            TJPEGImage image(file);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
        }
    }

    // Damage in the scan shows only when the pixels are decoded: the header
    // reads, the draw is refused and leaves the surface alone.
    const Bytes scanCut(good.begin(), good.end() - 30);
    const TJPEGImage cut(scanCut);
    EXPECT_EQ(cut.Width(), 21);
    Surface s(30, 30, clFuchsia);
    try {
        cut.Draw(s, 0, 0);
        ADD_FAILURE() << "drew a truncated scan";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("JPEG"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(cut.Decoded());
    EXPECT_EQ(s.Pixel(0, 0), clFuchsia);
}

} // namespace
