// The drawings as painted pictures, measured on their decoded pixels: a fine
// ink line, clean paper of the listed colour around a subject cut tight, and
// the wolf's pink mouth at the end it faces.
#include "platform/pictures/JpegImage.h"
#include "support/ArtTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int BlockHeader = 18 + 1 + 10 + 4; // block header, class name, M

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    const std::uint8_t* At(int x, int y) const {
        return &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    }
    double Luminance(int x, int y) const {
        const std::uint8_t* p = At(x, y);
        return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
    }
};

Decoded Decode(const ArtPicture& p) {
    const std::span<const std::uint8_t> block = p.block();
    const TJPEGImage jpeg(block.subspan(BlockHeader));
    return {jpeg.Width(), jpeg.Height(), jpeg.Bitmap()};
}

// The ink's luminance: a dark brown-black, (40, 30, 25).
constexpr double InkLuminance = 0.299 * 40 + 0.587 * 30 + 0.114 * 25;

// The widths of the dark dips along one line of luminance values, keyed by
// the dip's darkest pixel. A dip runs from its darkest pixel up each side
// while the values do not fall, at most 4 pixels; its width is the ink's coverage of
// its pixels, each judged against the paper or wash beneath, taken as running
// evenly from one shoulder of the dip to the other. Shallow dips (washes,
// pencil) and wide ones (dark areas, not lines) do not count.
std::map<int, double> InkDips(const std::vector<double>& line) {
    std::map<int, double> dips;
    const int n = static_cast<int>(line.size());
    for (int x = 1; x + 1 < n; ++x) {
        // The darkest pixel, the first of a flat bottom.
        if (line[x] >= line[x - 1] || line[x] > line[x + 1]) continue;
        int a = x, b = x;
        while (a > 0 && x - a < 4 && line[a - 1] >= line[a])
            --a;
        while (b + 1 < n && b - x < 4 && line[b + 1] >= line[b])
            ++b;
        const double shoulder = std::min(line[a], line[b]);
        const double halfway = InkLuminance + 0.5 * (shoulder - InkLuminance);
        if (shoulder - InkLuminance < 50 || line[x] > halfway) continue;
        double width = 0;
        int dark = 0;
        for (int i = a; i <= b; ++i) {
            const double t = b > a ? static_cast<double>(i - a) / (b - a) : 0.0;
            const double beneath = line[a] + (line[b] - line[a]) * t;
            width += std::clamp((beneath - line[i]) / (beneath - InkLuminance), 0.0, 1.0);
            dark += line[i] < halfway;
        }
        if (dark <= 4) dips[x] = width;
    }
    return dips;
}

// The median width of the ink lines: each line pixel found by a row and by a
// column scan gets the width across the line, h * v / hypot(h, v), which
// undoes the slant; one found only in one direction lies along the other.
double MedianInkWidth(const Decoded& d) {
    std::map<std::pair<int, int>, std::array<double, 2>> found; // (y, x) -> {h, v}, 0 if none
    for (int y = 0; y < d.height; ++y) {
        std::vector<double> row(d.width);
        for (int x = 0; x < d.width; ++x)
            row[x] = d.Luminance(x, y);
        for (const auto& [x, w] : InkDips(row))
            found[{y, x}][0] = w;
    }
    for (int x = 0; x < d.width; ++x) {
        std::vector<double> column(d.height);
        for (int y = 0; y < d.height; ++y)
            column[y] = d.Luminance(x, y);
        for (const auto& [y, w] : InkDips(column))
            found[{y, x}][1] = w;
    }
    std::vector<double> widths;
    for (const auto& [at, hv] : found) {
        const auto [h, v] = hv;
        widths.push_back(h > 0 && v > 0 ? h * v / std::hypot(h, v) : std::max(h, v));
    }
    if (widths.empty()) return 0;
    std::nth_element(widths.begin(), widths.begin() + widths.size() / 2, widths.end());
    return widths[widths.size() / 2];
}

TEST(DrawingLook, InkLinesAreFine) {
    for (const ArtPicture& p : Drawings()) {
        SCOPED_TRACE(p.name);
        const Decoded d = Decode(p);
        const double width = MedianInkWidth(d);
        // A one-pixel line measures about 1.3 here; the old cartoon outlines
        // of 2 to 4 pixels measured 2.4 to 3.6.
        EXPECT_GT(width, 0.8) << "an ink outline is there at all";
        EXPECT_LE(width, 2.0);
    }
}

// The measure itself, on lines of known width drawn across flat colours.
TEST(DrawingLook, InkWidthMeasureReadsKnownLines) {
    for (const auto& [coverage, expected] : {std::pair{std::vector<double>{1.0}, 1.0},
                                             {{0.6, 0.6}, 1.2},
                                             {{0.3, 1.0, 0.2}, 1.5},
                                             {{1.0, 1.0, 1.0}, 3.0}}) {
        for (double paper : {255.0, 170.0}) {
            std::vector<double> line(12, paper);
            for (std::size_t i = 0; i < coverage.size(); ++i)
                line[5 + i] = paper + (InkLuminance - paper) * coverage[i];
            const auto dips = InkDips(line);
            ASSERT_EQ(dips.size(), 1u);
            EXPECT_NEAR(dips.begin()->second, expected, 0.01);
        }
    }
    // A dark area five pixels wide is no line.
    std::vector<double> area(14, 255.0);
    std::fill(area.begin() + 4, area.begin() + 9, InkLuminance);
    EXPECT_TRUE(InkDips(area).empty());
}

bool IsPaper(const Decoded& d, int x, int y, const std::array<int, 3>& paper) {
    const std::uint8_t* p = d.At(x, y);
    for (int k = 0; k < 3; ++k)
        if (std::abs(p[k] - paper[k]) > 3) return false;
    return true;
}

// Around the subject the paper is one flat colour, so that each piece shows
// as a clean card: most of the card's border is paper, and the subject,
// cut tight, touches each of its four edges.
TEST(DrawingLook, SubjectsAreCutTightOnCleanPaper) {
    for (const ArtPicture& p : Drawings()) {
        SCOPED_TRACE(p.name);
        const std::array<int, 3>& paper = p.paper;
        const Decoded d = Decode(p);
        int border = 0, clean = 0;
        std::array<bool, 4> touched{}; // left, right, top, bottom
        auto visit = [&](int x, int y, int edge) {
            const bool isPaper = IsPaper(d, x, y, paper);
            ++border;
            clean += isPaper;
            touched[edge] = touched[edge] || !isPaper;
        };
        for (int y = 0; y < d.height; ++y) {
            visit(0, y, 0);
            visit(d.width - 1, y, 1);
        }
        for (int x = 0; x < d.width; ++x) {
            visit(x, 0, 2);
            visit(x, d.height - 1, 3);
        }
        EXPECT_GT(clean, border / 2);
        EXPECT_EQ(touched, (std::array<bool, 4>{true, true, true, true}));
    }
}

// The wolf's open mouth is pink and at the end it faces: the right on the
// start side, the left on the far side.
TEST(DrawingLook, TheWolfsPinkMouthIsWhereItFaces) {
    auto pinkIn = [](const Decoded& d, int from, int to) {
        int pink = 0;
        for (int y = 0; y < d.height; ++y)
            for (int x = from; x < to; ++x) {
                const std::uint8_t* p = d.At(x, y);
                pink += p[0] > 150 && p[0] - p[1] > 50 && p[0] > p[2];
            }
        return pink;
    };
    const Decoded start = Decode(Drawings()[5]), far = Decode(Drawings()[6]);
    ASSERT_EQ(std::string(Drawings()[5].name), "WolfStartPicture");
    const int fifth = start.width / 5;
    EXPECT_GE(pinkIn(start, start.width - fifth, start.width), 8);
    EXPECT_EQ(pinkIn(start, 0, fifth), 0);
    EXPECT_GE(pinkIn(far, 0, fifth), 8);
    EXPECT_EQ(pinkIn(far, far.width - fifth, far.width), 0);
}

} // namespace
