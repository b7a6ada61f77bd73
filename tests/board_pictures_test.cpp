// The main window's pictures as the player sees them: which drawing each
// element carries, the mirrored far-side drawings, decoding on first paint,
// and pictures cut by, or leaving strips in, their elements.
#include "art/Pictures.h"
#include "platform/pictures/Icon.h"
#include "platform/pictures/JpegImage.h"
#include "support/Board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct ElementPicture {
    const char* element;
    std::span<const std::uint8_t> (*block)();
    int width; // of the picture, not of the element
    int height;
};

const ElementPicture BoardPictures[] = {
    {"batond", art::StickStartPicture, 78, 88},
    {"batonpd", art::StickStartPicture, 78, 88},
    {"batonpr", art::StickFarPicture, 78, 88},
    {"batona", art::StickFarPicture, 78, 88},
    {"flammed", art::FirePicture, 51, 78},
    {"flammepd", art::FirePicture, 51, 78},
    {"flammepr", art::FirePicture, 51, 78},
    {"flammea", art::FirePicture, 51, 78},
    {"batelinpd", art::FerrymanStartPicture, 66, 106},
    {"batelinpr", art::FerrymanFarPicture, 66, 106},
    {"loupd", art::WolfStartPicture, 84, 63},
    {"louppd", art::WolfStartPicture, 84, 63},
    {"louppr", art::WolfFarPicture, 84, 63},
    {"loupa", art::WolfFarPicture, 84, 63},
    {"chevred", art::GoatStartPicture, 99, 64},
    {"chevrepd", art::GoatStartPicture, 99, 64},
    {"chevrepr", art::GoatFarPicture, 99, 64},
    {"chevrea", art::GoatFarPicture, 99, 64},
    {"choud", art::CabbagePicture, 72, 40},
    {"choupd", art::CabbagePicture, 72, 40},
    {"choupr", art::CabbagePicture, 72, 40},
    {"choua", art::CabbagePicture, 72, 40},
    {"Image1", art::RightArrowPicture, 32, 32},
    {"Image2", art::LeftArrowPicture, 32, 32},
    {"Image3", art::QuestionMarkPicture, 32, 32},
};

// Where a graphic's own bytes start in its stored block: after the property
// name (a length byte and "Picture.Data"), the value type, the block length and
// the class name (a length byte and the name); a drawing's bytes follow its own
// 4-byte length, an icon's the name at once.
constexpr std::size_t StoredHeader = 1 + std::string_view("Picture.Data").size() + 1 + 4;
constexpr std::size_t JpegBytesAt = StoredHeader + 1 + std::string_view("TJPEGImage").size() + 4;
constexpr std::size_t IconBytesAt = StoredHeader + 1 + std::string_view("TIcon").size();

// How many pixels of the question-mark drawing (32 x 32) its mask leaves
// see-through.
constexpr int QuestionMarkSeeThroughPixels = 483;

TImage& ImageOf(const Board& b, const std::string& name) {
    return dynamic_cast<TImage&>(b.At(name));
}

const TJPEGImage& JpegOf(const Board& b, const std::string& name) {
    return dynamic_cast<const TJPEGImage&>(*ImageOf(b, name).Picture().Graphic());
}

Surface Paint(const TForm& form) {
    Surface s(form.clientWidth, form.clientHeight);
    form.PaintTo(s, s.Bounds());
    return s;
}

TEST(BoardPictures, EachElementReadsItsOwnCopyOfItsDrawing) {
    Board b;
    std::set<const TGraphic*> graphics;
    for (const ElementPicture& e : BoardPictures) {
        SCOPED_TRACE(e.element);
        const TGraphic* g = ImageOf(b, e.element).Picture().Graphic();
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(graphics.insert(g).second) << "elements never share a picture object";
        EXPECT_EQ(g->Width(), e.width);
        EXPECT_EQ(g->Height(), e.height);
        const std::span<const std::uint8_t> block = e.block();
        // A drawing is read where its block lies in the program.
        if (const auto* jpeg = dynamic_cast<const TJPEGImage*>(g))
            EXPECT_TRUE(jpeg->Data().data() == block.data() + JpegBytesAt &&
                        jpeg->Data().size() == block.size() - JpegBytesAt);
        else
            EXPECT_TRUE(std::equal(dynamic_cast<const TIcon&>(*g).FileData().begin(),
                                   dynamic_cast<const TIcon&>(*g).FileData().end(),
                                   block.begin() + IconBytesAt, block.end()));
    }
}

// The far-side drawings are stored pictures of their own, encoded from the
// mirrored start-side pixels; decoded, they match the mirror up to the
// rounding of two separate encodings.
TEST(BoardPictures, FarSideDrawingsMirrorTheStartSide) {
    Board b;
    for (const auto& [start, far] : {std::pair{"batond", "batona"},
                                     {"batelinpd", "batelinpr"},
                                     {"loupd", "loupa"},
                                     {"chevred", "chevrea"}}) {
        SCOPED_TRACE(far);
        const TJPEGImage& s = JpegOf(b, start);
        const TJPEGImage& f = JpegOf(b, far);
        ASSERT_EQ(s.Width(), f.Width());
        ASSERT_EQ(s.Height(), f.Height());
        EXPECT_FALSE(std::ranges::equal(s.Data(), f.Data()));
        const int w = s.Width(), h = s.Height();
        long total = 0;
        int worst = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                for (int k = 0; k < 3; ++k) {
                    const int a = s.Bitmap()[(static_cast<std::size_t>(y) * w + x) * 3 + k];
                    const int m = f.Bitmap()[(static_cast<std::size_t>(y) * w + w - 1 - x) * 3 + k];
                    total += std::abs(a - m);
                    worst = std::max(worst, std::abs(a - m));
                }
            }
        }
        EXPECT_LT(static_cast<double>(total) / (w * h * 3), 1.0);
        EXPECT_LE(worst, 32);
    }
}

TEST(BoardPictures, JpegsAreDecodedOnTheirFirstPaintOnly) {
    Board b;
    const std::set<std::string> shownAtStart = {"batond", "flammed", "batelinpd",
                                                "loupd",  "chevred", "choud"};
    auto isDrawing = [](const ElementPicture& e) {
        return std::string(e.element).rfind("Image", 0) != 0;
    };
    for (const ElementPicture& e : BoardPictures) {
        if (isDrawing(e)) {
            EXPECT_FALSE(JpegOf(b, e.element).Decoded()) << e.element << " before any paint";
        }
    }
    Paint(b.Form());
    for (const ElementPicture& e : BoardPictures) {
        if (isDrawing(e)) {
            EXPECT_EQ(JpegOf(b, e.element).Decoded(), shownAtStart.count(e.element) == 1)
                << e.element;
        }
    }
    b.Click("chevred");
    Paint(b.Form());
    EXPECT_TRUE(JpegOf(b, "chevrepd").Decoded());
    EXPECT_FALSE(JpegOf(b, "chevrepr").Decoded());
}

// With every other picture hidden, each element's rectangle shows the picture
// from its top-left corner as far as both reach; the rest of the rectangle
// (the strips of larger elements) shows what lies beneath, and a picture
// larger than its element is cut at the element's edge.
TEST(BoardPictures, PicturesAreCutByTheirElementsAndLeaveStripsBeneath) {
    Board b;
    b.Form().SetColor(clLime); // so that the arrows' blue differs from the river
    for (const ElementPicture& e : BoardPictures)
        ImageOf(b, e.element).SetVisible(false);
    const Surface beneath = Paint(b.Form());
    for (const ElementPicture& e : BoardPictures) {
        SCOPED_TRACE(e.element);
        TImage& image = ImageOf(b, e.element);
        image.SetVisible(true);
        const Surface s = Paint(b.Form());
        image.SetVisible(false);
        const TRect r = image.BoundsRect();
        const TGraphic& g = *image.Picture().Graphic();
        const auto* jpeg = dynamic_cast<const TJPEGImage*>(&g);
        const auto* icon = dynamic_cast<const TIcon*>(&g);
        int mismatches = 0;
        for (int y = 0; y < s.Height(); ++y) {
            for (int x = 0; x < s.Width(); ++x) {
                const int px = x - r.left, py = y - r.top;
                TColor expected = beneath.Pixel(x, y);
                if (r.Contains(x, y) && px < g.Width() && py < g.Height()) {
                    if (jpeg) {
                        const auto* p =
                            &jpeg->Bitmap()[(static_cast<std::size_t>(py) * g.Width() + px) * 3];
                        expected = RGB(p[0], p[1], p[2]);
                    } else if (!icon->Transparent(px, py)) {
                        expected = icon->ColorAt(px, py);
                    }
                }
                mismatches += s.Pixel(x, y) != expected;
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(BoardPictures, StripsAndCutsOfTheBoardsOddSizedElements) {
    Board b;
    for (const ElementPicture& e : BoardPictures)
        ImageOf(b, e.element).SetVisible(true);
    b.Form().SetColor(clLime);
    const Surface s = Paint(b.Form());
    // The bank's maroon at the right and bottom of batond (79 x 89, picture
    // 78 x 88), the window colour below flammepr (51 x 79, picture 78 high).
    EXPECT_EQ(s.Pixel(15 + 78, 184 + 10), clMaroon);
    EXPECT_EQ(s.Pixel(15 + 10, 184 + 88), clMaroon);
    EXPECT_EQ(s.Pixel(460 + 10, 92 + 78), clLime);
    // Image2 (31 x 31) drops the left arrow's last row and column, which are
    // blue: the window colour shows just beyond.
    EXPECT_EQ(s.Pixel(386 + 30, 278 + 30), clBlue);
    EXPECT_EQ(s.Pixel(386 + 31, 278 + 10), clLime);
    EXPECT_EQ(s.Pixel(386 + 10, 278 + 31), clLime);
    // chevred (98 wide) cuts the goat's last column: the bank shows there.
    EXPECT_EQ(s.Pixel(5 + 98, 364 + 30), clMaroon);
    EXPECT_NE(s.Pixel(5 + 97, 364 + 30), clMaroon);
}

// Each see-through pixel of the question mark shows the window's colour, in
// each colour the game gives the window.
TEST(BoardPictures, TheWindowColourShowsThroughTheQuestionMark) {
    const struct {
        const char* name;
        std::vector<std::string> clicks;
        TColor colour;
    } cases[] = {
        {"in play", {}, clBlue},
        {"lost", {"Image1"}, clBlack},
        {"won", WinningClicks(), clLime},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Board b;
        b.Play(c.clicks);
        const TImage& mark = ImageOf(b, "Image3");
        const auto& icon = dynamic_cast<const TIcon&>(*mark.Picture().Graphic());
        const Surface s = Paint(b.Form());
        int holes = 0, through = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (icon.Transparent(x, y)) {
                    ++holes;
                    through += s.Pixel(mark.Left() + x, mark.Top() + y) == c.colour;
                }
        EXPECT_EQ(holes, QuestionMarkSeeThroughPixels);
        EXPECT_EQ(through, holes);
    }
}

} // namespace
