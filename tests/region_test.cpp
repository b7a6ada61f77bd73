// The regions windows repaint, and the boxes that cover a mask of changed
// pixels.
#include "platform/drawing/CoveringBoxes.h"
#include "platform/drawing/Region.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

std::vector<TRect> RectsOf(const TRegion& region) {
    return {region.Rects().begin(), region.Rects().end()};
}

TEST(Region, KeepsRectanglesApartDropsThoseHeldAndBecomesItsBoundsWhenLong) {
    TRegion region;
    // An empty rectangle leaves the region empty.
    region.Add({});
    EXPECT_TRUE(region.IsEmpty());
    region.Add({0, 0, 4, 4});
    region.Add({1, 1, 2, 2}); // inside: nothing new
    region.Add({10, 0, 2, 2});
    EXPECT_EQ(RectsOf(region), (std::vector<TRect>{{0, 0, 4, 4}, {10, 0, 2, 2}}));
    // It spans -1 to 5 both ways and so swallows {0, 0, 4, 4}, which is dropped. The new one goes
    // to the end, hence the order below.
    region.Add({-1, -1, 6, 6}); // holds the first
    EXPECT_EQ(RectsOf(region), (std::vector<TRect>{{10, 0, 2, 2}, {-1, -1, 6, 6}}));
    EXPECT_EQ(region.Bounds(), (TRect{-1, -1, 13, 6}));
    EXPECT_EQ(RectsOf(region.Intersect({0, 0, 11, 3})),
              (std::vector<TRect>{{10, 0, 1, 2}, {0, 0, 5, 3}}));

    TRegion many;
    // Runs one past MaxRects, with a gap of one cell between neighbours so that none holds
    // another. The last Add turns the list into its bounds, which end at the right edge of the
    // last cell, 2 * MaxRects + 1.
    for (int i = 0; i <= static_cast<int>(TRegion::MaxRects); ++i)
        many.Add({2 * i, 0, 1, 1});
    EXPECT_EQ(RectsOf(many), (std::vector<TRect>{many.Bounds()}));
    EXPECT_EQ(many.Bounds(), (TRect{0, 0, 2 * static_cast<int>(TRegion::MaxRects) + 1, 1}));
}

// Masks drawn as rows of text, '#' marked.
std::vector<std::uint8_t> Mask(const std::vector<std::string>& rows) {
    std::vector<std::uint8_t> out;
    // One byte a cell, row after row. The rows have to be equally long, since the width is taken
    // from the first.
    for (const std::string& row : rows)
        for (char c : row)
            out.push_back(c == '#');
    return out;
}

TEST(CoveringBoxes, CoverMarksTightlyJoiningNearRunsAndKeepingFarOnesApart) {
    const std::string far(40, '.'), near(5, '.');
    struct Case {
        std::vector<std::string> rows;
        std::vector<TRect> boxes;
    };
    // A gap of 5 is bridged into one box 7 wide, while a gap of 40 leaves two boxes. In the last
    // case the marks at (1, 0) and (2, 2) join across an empty row into a box 2 wide and 3 high.
    // Each case needs two rows for the failure text.
    const Case cases[] = {
        {{"....", "...."}, {}},
        {{"....", "..#."}, {{2, 1, 1, 1}}},
        {{"#" + near + "#", "." + near + "."}, {{0, 0, 7, 1}}},
        {{"#" + far + "#", "." + far + "."}, {{0, 0, 1, 1}, {41, 0, 1, 1}}},
        {{".#..", "....", "..#."}, {{1, 0, 2, 3}}},
    };
    for (const Case& c : cases) {
        const int w = static_cast<int>(c.rows[0].size()), h = static_cast<int>(c.rows.size());
        EXPECT_EQ(CoveringBoxes(Mask(c.rows), w, h), c.boxes) << c.rows[0] << " / " << c.rows[1];
    }
    // A column taller than one band stays one box.
    std::vector<std::string> tall(50, "..##..");
    // With the first and last rows blank the marks fill rows 1 to 48, hence a top of 1 and a
    // height of 48.
    tall.front() = tall.back() = "......";
    EXPECT_EQ(CoveringBoxes(Mask(tall), 6, 50), (std::vector<TRect>{{2, 1, 2, 48}}));
    // A mask too small for its size gives nothing rather than reading past it.
    EXPECT_TRUE(CoveringBoxes(Mask({"##"}), 2, 2).empty());
}

// Whatever the mask: every mark covered, no cell in two boxes, and every box
// touching a mark on each of its four edges.
TEST(CoveringBoxes, CoverEveryMarkOnceOnRandomMasks) {
    // The fixed seed and plain remainders, in place of the library's distributions, give the same
    // masks with every standard library, so a failing round can be repeated.
    std::mt19937 random(1217);
    for (int round = 0; round < 40; ++round) {
        const int w = 1 + static_cast<int>(random() % 120), h = 1 + static_cast<int>(random() % 90);
        // Marks per thousand cells, from 1 to 50.
        const unsigned density = 1 + random() % 50;
        std::vector<std::uint8_t> mask(static_cast<std::size_t>(w) * h);
        for (auto& m : mask)
            m = random() % 1000 < density;
        const std::vector<TRect> boxes = CoveringBoxes(mask, w, h);
        std::vector<int> hits(mask.size());
        for (const TRect& b : boxes) {
            // A box reaching outside the mask ends the test here, before the loop below could
            // count into cells that hits does not have.
            ASSERT_EQ(b.Intersect({0, 0, w, h}), b);
            for (int y = b.top; y < b.Bottom(); ++y)
                for (int x = b.left; x < b.Right(); ++x)
                    ++hits[static_cast<std::size_t>(y) * w + x];
            // The ranges exclude x1 and y1. Each call below passes a strip one cell thick; a strip
            // without a mark means the box could be smaller.
            const auto marked = [&](int x0, int y0, int x1, int y1) {
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x)
                        if (mask[static_cast<std::size_t>(y) * w + x]) return true;
                return false;
            };
            EXPECT_TRUE(marked(b.left, b.top, b.Right(), b.top + 1));
            EXPECT_TRUE(marked(b.left, b.Bottom() - 1, b.Right(), b.Bottom()));
            EXPECT_TRUE(marked(b.left, b.top, b.left + 1, b.Bottom()));
            EXPECT_TRUE(marked(b.Right() - 1, b.top, b.Right(), b.Bottom()));
        }
        for (std::size_t i = 0; i < mask.size(); ++i) {
            // An unmarked cell may lie in one box or in none; a marked one must lie in exactly
            // one.
            EXPECT_LE(hits[i], 1) << "round " << round << ", cell " << i;
            if (mask[i]) {
                EXPECT_EQ(hits[i], 1) << "round " << round << ", cell " << i;
            }
        }
    }
}

} // namespace
