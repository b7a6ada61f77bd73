// The built-in solution animation: its stored block and GIF stream field by
// field, what gifsicle makes of it, the tightness of its frames, and that each
// composed picture shows the board as the game itself stands at that step.
#include "art/Animation.h"
#include "art/Pictures.h"
#include "platform/drawing/Surface.h"
#include "platform/drawing/Text.h"
#include "platform/pictures/GifComposer.h"
#include "platform/pictures/GifImage.h"
#include "platform/pictures/StoredPicture.h"
#include "support/Board.h"
#include "support/GifParser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>

namespace {

// Checks the stored animation at four depths: the bytes of its block, the parsed GIF records, the
// pictures composed from the frames, and pixels of those pictures against a game played alongside.
// The stream is decoded twice, by the test parser and by the program's own reader, and the two
// results are compared. Both decoded forms and one composer are function statics that the tests
// share. The game comparisons replay a list of clicks on one board, so their steps must run in
// order from 0 to 12.
constexpr int Width = 757, Height = 500, FrameCount = 13;
constexpr std::size_t BlockHeader = 20; // name, value type and the two lengths

std::span<const std::uint8_t> Gif() {
    return art::SolutionAnimationData().subspan(BlockHeader);
}

const ParsedGif& Parsed() {
    static const ParsedGif gif = ParseGif(Gif());
    return gif;
}

// Takes the whole block, header included, through the program's reader, unlike Parsed(), which
// gets the bare stream from byte 20 on.
const TGIFImage& Image() {
    static const TGIFImage image = [] {
        TGIFImage i;
        ReadStoredGIFImage(i, art::SolutionAnimationData());
        return i;
    }();
    return image;
}

// The composed picture of frame k, from one player's composer; valid until the
// next call.
const std::vector<std::uint32_t>& FramePicture(int k) {
    static GifComposer composer(Image());
    return composer.FramePicture(k);
}

// Lowest byte first: 01 02 00 00 gives 0x0201 = 513. The top byte is widened before its shift,
// since 128 or more shifted by 24 would reach the sign bit of int.
std::uint32_t Le32(std::span<const std::uint8_t> b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

TEST(SolutionAnimation, IsStoredAsAnImageDataBlock) {
    const auto block = art::SolutionAnimationData();
    ASSERT_GT(block.size(), BlockHeader);
    EXPECT_EQ(block[0], 10);
    EXPECT_EQ(std::string(block.begin() + 1, block.begin() + 11), "Image.Data");
    EXPECT_EQ(block[11], 0x0A);
    // Each length counts what follows its own field: the first ends at byte 16, the second at byte
    // 20, so the first is larger by the 4 bytes of the second.
    EXPECT_EQ(Le32(block, 12), block.size() - 16);
    EXPECT_EQ(Le32(block, 16), block.size() - 20);
    EXPECT_EQ(std::string(block.begin() + 20, block.begin() + 26), "GIF89a");
    EXPECT_EQ(block.back(), 0x3B);
}

TEST(SolutionAnimation, ScreenAndColourTableAreAsListed) {
    const ParsedGif& g = Parsed();
    EXPECT_EQ(g.signature, "GIF89a");
    EXPECT_EQ(g.width, Width);
    EXPECT_EQ(g.height, Height);
    EXPECT_EQ(g.flags, 0xF7);
    EXPECT_EQ(g.background, 0);
    EXPECT_EQ(g.aspect, 0);

    const std::vector<TColor>& t = g.globalTable;
    ASSERT_EQ(t.size(), 256u);
    EXPECT_EQ(t[0], clBlack);
    EXPECT_EQ(t[254], clBlack);
    EXPECT_EQ(t[255], clBlack);
    // Black fills three of the 256 entries and counts once in the set, so 254 means that no other
    // colour is repeated.
    EXPECT_EQ(std::set<TColor>(t.begin(), t.end()).size(), 254u);
    // Later tests compare pixels for equality with these colours, so the table must hold them
    // exactly and not a near shade.
    for (TColor flat : {RGB(0, 0, 255), RGB(127, 0, 0), RGB(0, 127, 127), RGB(0, 255, 0),
                        RGB(255, 255, 0), RGB(255, 0, 0), RGB(0, 0, 0)})
        EXPECT_NE(std::find(t.begin(), t.end(), flat), t.end()) << std::hex << flat;
}

TEST(SolutionAnimation, StreamHoldsTheLoopThenThirteenFramesAndNothingElse) {
    const ParsedGif& g = Parsed();
    std::vector<std::string> expected = {"application:NETSCAPE2.0"};
    for (int k = 0; k < FrameCount; ++k) {
        expected.push_back("control");
        expected.push_back("image");
    }
    expected.push_back("trailer");
    EXPECT_EQ(g.records, expected);
    EXPECT_EQ(g.applicationData, (std::vector<std::uint8_t>{1, 0, 0})); // loop count 0
    EXPECT_EQ(g.bytesAfterTrailer, 0u);

    ASSERT_EQ(g.frames.size(), static_cast<std::size_t>(FrameCount));
    EXPECT_EQ(g.frames[0].place, (TRect{0, 0, Width, Height}));
    for (int k = 0; k < FrameCount; ++k) {
        const ParsedFrame& f = g.frames[k];
        SCOPED_TRACE("frame " + std::to_string(k));
        ASSERT_TRUE(f.hasControl);
        EXPECT_EQ(f.control.packed, 0); // disposal 0, no user input, not transparent
        EXPECT_EQ(f.control.transparentIndex, 0);
        // Delays are in hundredths of a second: twelve of 100 and a last one of 200 make a cycle
        // of 14 seconds.
        EXPECT_EQ(f.control.delay, k == 12 ? 200 : 100);
        EXPECT_EQ(f.packed, 0); // no local table, not interlaced
        EXPECT_EQ(f.lzwMinimumCodeSize, 8);
        // Intersecting changes nothing only if the frame lies inside the screen, which
        // ComposeParsed() relies on when it writes pixels without a bounds check.
        EXPECT_EQ(f.place.Intersect({0, 0, Width, Height}), f.place);
    }
}

// Collects the output piece by piece; pclose runs when the pipe goes out of scope. If popen fails
// the result is empty, and the exit status is dropped, so a caller can judge only by the text.
std::string RunCommand(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[4096];
    while (pipe && fgets(buffer, sizeof buffer, pipe.get()))
        out += buffer;
    return out;
}

TEST(SolutionAnimation, GifsicleReadsTheSameFramesPlacesDelaysAndLoop) {
    const std::string path = testing::TempDir() + "solution_animation_test.gif";
    {
        // The inner scope closes the stream, so the bytes are written out before gifsicle opens
        // the file.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(Gif().data()),
                  static_cast<std::streamsize>(Gif().size()));
    }
    const std::string info = RunCommand("gifsicle --info '" + path + "' 2>&1");
    std::remove(path.c_str());

    EXPECT_NE(info.find("13 images"), std::string::npos) << info;
    EXPECT_NE(info.find("logical screen 757x500"), std::string::npos) << info;
    EXPECT_NE(info.find("loop forever"), std::string::npos) << info;
    // "+ image #k WxH[ at X,Y]" then "delay D.DDs", for each frame.
    const std::regex frame(
        R"(\+ image #(\d+) (\d+)x(\d+)(?: at (\d+),(\d+))?[^\n]*\n\s*delay (\d+)\.(\d+)s)");
    int seen = 0;
    for (std::sregex_iterator it(info.begin(), info.end(), frame), end; it != end; ++it, ++seen) {
        const std::smatch& m = *it;
        const int k = std::stoi(m[1]);
        ASSERT_LT(k, FrameCount);
        const ParsedFrame& f = Parsed().frames[k];
        // Groups 4 and 5 stay unmatched when the line gives no position, which is taken as 0,0.
        const TRect place{m[4].matched ? std::stoi(m[4]) : 0, m[5].matched ? std::stoi(m[5]) : 0,
                          std::stoi(m[2]), std::stoi(m[3])};
        EXPECT_EQ(place, f.place) << "frame " << k;
        // The delay is printed in seconds with two decimals: 2.00s gives 2 * 100 + 0 = 200
        // hundredths.
        EXPECT_EQ(std::stoi(m[6]) * 100 + std::stoi(m[7]), f.control.delay) << "frame " << k;
    }
    // Without this count, output that the pattern does not match would skip the loop and pass.
    EXPECT_EQ(seen, FrameCount) << info;
}

// Lays the frames over one another without the program's composer, as the reference for it. Plain
// overwriting is enough because the stream test holds the frames to disposal 0, no transparency
// and no local table. Each push copies the screen, so picture k keeps the state after frame k.
std::vector<std::vector<std::uint32_t>> ComposeParsed() {
    const ParsedGif& g = Parsed();
    std::vector<std::vector<std::uint32_t>> pictures;
    std::vector<std::uint32_t> screen(static_cast<std::size_t>(Width) * Height, clBlack);
    for (const ParsedFrame& f : g.frames) {
        for (int y = 0; y < f.place.height; ++y)
            for (int x = 0; x < f.place.width; ++x)
                screen[static_cast<std::size_t>(f.place.top + y) * Width + f.place.left + x] =
                    g.globalTable[f.indices[static_cast<std::size_t>(y) * f.place.width + x]];
        pictures.push_back(screen);
    }
    return pictures;
}

TEST(SolutionAnimation, ReaderComposesEachStepAsTheFramesLaidInOrder) {
    const auto expected = ComposeParsed();
    const TGIFImage& image = Image();
    ASSERT_EQ(image.FrameCount(), FrameCount);
    EXPECT_EQ(image.ScreenWidth(), Width);
    EXPECT_EQ(image.ScreenHeight(), Height);
    EXPECT_EQ(image.ColorTable(), Parsed().globalTable);
    // Forwards as the player steps, then round again from the start.
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 5}) {
        // After 12 the list returns to 0 and then jumps to 5, so the composer must also be right
        // after a step back and a leap ahead.
        EXPECT_EQ(FramePicture(k), expected[k]) << "frame " << k;
        EXPECT_EQ(image.Frame(k).place, Parsed().frames[k].place);
        EXPECT_EQ(image.Delay(k), Parsed().frames[k].control.delay);
    }
}

// A rectangle is tight when each of its four edges holds at least one changed pixel; otherwise it
// could lose that row or column. Changes outside it cannot occur, since ComposeParsed() writes
// only inside the frame's place. Frame 0 has no predecessor and is left out.
TEST(SolutionAnimation, EachLaterFrameIsTheTightRectangleOfItsChanges) {
    const auto pictures = ComposeParsed();
    for (int k = 1; k < FrameCount; ++k) {
        const TRect r = Parsed().frames[k].place;
        auto changed = [&](int x, int y) {
            const std::size_t i = static_cast<std::size_t>(y) * Width + x;
            return pictures[k][i] != pictures[k - 1][i];
        };
        auto rowChanges = [&](int y) {
            for (int x = r.left; x < r.Right(); ++x)
                if (changed(x, y)) return true;
            return false;
        };
        auto columnChanges = [&](int x) {
            for (int y = r.top; y < r.Bottom(); ++y)
                if (changed(x, y)) return true;
            return false;
        };
        EXPECT_TRUE(rowChanges(r.top) && rowChanges(r.Bottom() - 1)) << "frame " << k;
        EXPECT_TRUE(columnChanges(r.left) && columnChanges(r.Right() - 1)) << "frame " << k;
    }
}

// The clicks that take the game from one step of the animation to the next.
const std::vector<std::vector<std::string>> StepClicks = {
    {},         {"batond", "chevred"}, {"Image1"}, {"Image2"}, {"flammed", "loupd"},
    {"Image1"}, {"batona", "chevrea"}, {"Image2"}, {"choud"},  {"Image1"},
    {"Image2"}, {"batond", "chevred"}, {"Image1"},
};

constexpr TColor Maroon = RGB(127, 0, 0), Teal = RGB(0, 127, 127);

TColor At(const std::vector<std::uint32_t>& picture, int x, int y) {
    return picture[static_cast<std::size_t>(y) * Width + x];
}

// The counter as it must read: the number's first ink at (14, 31), the word
// 20 pixels to the right of the number, over the maroon bank.
Surface ExpectedCounter(int trips) {
    const TFont font{"MS Sans Serif", 11, false, clYellow};
    // A probe: a 0 drawn at (10, 10) shows how far the font's ink lies from the drawing origin.
    Surface zero(40, 40, clBlack);
    DrawText(zero, 10, 10, {"MS Sans Serif", 11, false, clWhite}, "0");
    int inkX = 99, inkY = 99;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (zero.Pixel(x, y) != clBlack) inkX = std::min(inkX, x), inkY = std::min(inkY, y);
    Surface s(113, 60, Maroon);
    // Moves the origin so that the ink lands on (14, 31): were the probe's ink to start at (11,
    // 13), the origin would be (13, 28).
    const int x = 14 - (inkX - 10), y = 31 - (inkY - 10);
    DrawText(s, x, y, font, std::to_string(trips));
    DrawText(s, x + 20, y, font, trips <= 1 ? "voyage" : "voyages");
    return s;
}

bool ArrowShown(const std::vector<std::uint32_t>& p, int left, bool pointsRight) {
    // Yellow fills its 30 x 15 box edge to edge, and its tip column holds just
    // the middle row.
    int yellow = 0;
    for (int y = 246; y < 261; ++y)
        for (int x = left; x < left + 30; ++x)
            yellow += At(p, x, y) == clYellow;
    const int tip = pointsRight ? left + 29 : left;
    const int tail = pointsRight ? left : left + 29;
    int tipRows = 0;
    for (int y = 246; y < 261; ++y)
        tipRows += At(p, tip, y) == clYellow;
    // Row 253 is the middle, 246 + 7. The tail is yellow there but not at row 249, so the shaft
    // must be narrower than the box; a thin line fails the count of 100.
    return yellow > 100 && tipRows == 1 && At(p, tip, 253) == clYellow &&
           At(p, tail, 253) == clYellow && At(p, tail, 249) != clYellow;
}

void ExpectNoForbiddenPairAloneOnABank(const Board& b, int step) {
    const bool ferrymanAtStart = b.Visible("batelinpd");
    std::set<std::string> startBank, farBank;
    for (const std::string& name : b.VisiblePieces())
        for (std::string_view stem : PieceOrder)
            if (name.starts_with(stem)) {
                // What follows the stem tells the place: flammed leaves d, the start bank, while
                // flammepd leaves pd, a place in the boat, and enters neither set.
                const std::string suffix = name.substr(stem.size());
                if (suffix == "d") startBank.insert(std::string(stem));
                if (suffix == "a") farBank.insert(std::string(stem));
            }
    const std::set<std::string>& alone = ferrymanAtStart ? farBank : startBank;
    for (auto [a, c] :
         {std::pair{"flamme", "baton"}, {"baton", "loup"}, {"loup", "chevre"}, {"chevre", "chou"}})
        EXPECT_FALSE(alone.contains(a) && alone.contains(c))
            << "step " << step << ": " << a << " and " << c << " alone";
}

TEST(SolutionAnimation, EachStepShowsTheBoatCounterArrowAndRiverOfTheGameAtThatStep) {
    Board board;
    for (int k = 0; k < FrameCount; ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        // The board keeps its state between steps, so each list of clicks builds on the ones
        // before it; step 0 clicks nothing and shows the opening position.
        board.Play(StepClicks[k]);
        for (const char* lost : LossMessages)
            ASSERT_FALSE(board.Visible(lost)) << "the solution loses at " << lost;
        ExpectNoForbiddenPairAloneOnABank(board, k);

        const auto& p = FramePicture(k);
        const bool won = board.Visible(WinMessage);
        EXPECT_EQ(won, k == 12);
        const bool boatAtFar = board.Visible("Shape2");

        const TColor river = won ? clLime : clBlue;
        for (TPoint at : {TPoint{113, 0}, TPoint{125, 250}, TPoint{643, 499}, TPoint{330, 30}})
            EXPECT_EQ(At(p, at.x, at.y), river);
        // A bank is 113 pixels wide with a black edge: 0 to 112 and 644 to 756, the last column of
        // the screen.
        for (int bank : {0, 644}) {
            EXPECT_EQ(At(p, bank, 250), clBlack);
            EXPECT_EQ(At(p, bank + 1, 5), Maroon);
            EXPECT_EQ(At(p, bank + 112, 499), clBlack);
        }
        // The boat spans 193 columns, 127 to 319 or 430 to 622, and rows 46 to 479, with a black
        // outline around teal. The other place must show bare river.
        const int boat = boatAtFar ? 430 : 127, noBoat = boatAtFar ? 127 : 430;
        EXPECT_EQ(At(p, boat, 46), clBlack);
        EXPECT_EQ(At(p, boat + 192, 479), clBlack);
        EXPECT_EQ(At(p, boat + 1, 47), Teal);
        EXPECT_EQ(At(p, boat + 191, 478), Teal);
        EXPECT_EQ(At(p, noBoat + 1, 47), river);

        const Surface counter = ExpectedCounter(nbVoyages);
        // Columns 1 to 111 leave out the bank's black edges, which the expected surface does not
        // draw. ASSERT stops at the first wrong pixel.
        for (int y = 20; y < 50; ++y)
            for (int x = 1; x < 112; ++x)
                ASSERT_EQ(At(p, x, y), counter.Pixel(x, y)) << "counter at " << x << ", " << y;

        // One arrow shows at a time, pointing away from the boat's bank, and neither once the game
        // is won.
        EXPECT_EQ(ArrowShown(p, 337, true), !won && !boatAtFar);
        EXPECT_EQ(ArrowShown(p, 383, false), !won && boatAtFar);
    }
}

TEST(SolutionAnimation, TheWonGameShowsTheWinTextOverTheGreenRiver) {
    const auto& p = FramePicture(12);
    TRect ink;
    // Only the river's columns are scanned, so red in the pictures on the banks cannot widen the
    // box.
    for (int y = 0; y < Height; ++y)
        for (int x = 113; x < 644; ++x)
            if (At(p, x, y) == clRed) ink = ink.Union({x, y, 1, 1});
    EXPECT_EQ(ink.left, 267);
    EXPECT_EQ(ink.Right() - 1, 414);
    EXPECT_EQ(ink.top, 207);
    EXPECT_NEAR(ink.height, 29, 2);
    // Before the end, the river between the boats' places holds no text.
    for (int k = 0; k < 12; ++k)
        for (int y = 200; y < 246; ++y)
            for (int x = 320; x < 430; ++x)
                ASSERT_EQ(At(FramePicture(k), x, y), clBlue) << "frame " << k;
}

// Where each picture of the main window stands in the animation's frames, and
// how wide it shows there: the start bank cuts the goat and the cabbage.
struct PicturePlace {
    std::string name;
    std::span<const std::uint8_t> (*picture)();
    TPoint at;
    // Limits the compared width through std::min with the picture's own, so 999 leaves narrower
    // pictures whole. The goat's 98 from x = 4 compares at most columns 4 to 101.
    int width = 999;
};

const std::vector<PicturePlace>& PicturePlaces() {
    using namespace art;
    // Only the stick, the goat and the ferryman have a pr place, in the boat at the far bank: step
    // 6 of StepClicks is the one that loads there, with batona and chevrea.
    static const std::vector<PicturePlace> places = {
        {"flammed", FirePicture, {28, 64}},
        {"flammepd", FirePicture, {234, 64}},
        {"flammea", FirePicture, {673, 64}},
        {"batond", StickStartPicture, {14, 156}},
        {"batonpd", StickStartPicture, {219, 156}},
        {"batonpr", StickFarPicture, {445, 156}},
        {"batona", StickFarPicture, {659, 156}},
        {"loupd", WolfStartPicture, {11, 257}},
        {"louppd", WolfStartPicture, {216, 256}},
        {"loupa", WolfFarPicture, {656, 257}},
        {"chevred", GoatStartPicture, {4, 336}, 98},
        {"chevrepd", GoatStartPicture, {209, 336}},
        {"chevrepr", GoatFarPicture, {436, 336}},
        {"chevrea", GoatFarPicture, {649, 336}},
        {"choud", CabbagePicture, {18, 414}, 71},
        {"choupd", CabbagePicture, {222, 413}},
        {"choua", CabbagePicture, {662, 414}},
        {"batelinpd", FerrymanStartPicture, {134, 203}},
        {"batelinpr", FerrymanFarPicture, {549, 220}},
    };
    return places;
}

// The mean difference per colour channel between the frame and the picture
// drawn at its place; the colour table keeps it small where the picture is.
double MeanDifference(const std::vector<std::uint32_t>& frame, const PicturePlace& place) {
    TPicture picture;
    ReadStoredPicture(picture, place.picture());
    const int w = std::min(picture.Width(), place.width), h = picture.Height();
    // An empty picture has no mean; the huge value makes it count as not shown and avoids a
    // division by zero.
    if (w == 0 || h == 0) return 1e9;
    Surface drawn(w, h);
    picture.Graphic()->Draw(drawn, 0, 0);
    double sum = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const TColor a = drawn.Pixel(x, y), b = At(frame, place.at.x + x, place.at.y + y);
            sum += std::abs(RedOf(a) - RedOf(b)) + std::abs(GreenOf(a) - GreenOf(b)) +
                   std::abs(BlueOf(a) - BlueOf(b));
        }
    return sum / (3.0 * w * h);
}

TEST(SolutionAnimation, EachStepShowsThePiecesAndBatelinWhereTheGameHasThem) {
    Board board;
    for (int k = 0; k < FrameCount; ++k) {
        board.Play(StepClicks[k]);
        const auto& frame = FramePicture(k);
        for (const PicturePlace& place : PicturePlaces()) {
            const double difference = MeanDifference(frame, place);
            // A difference from 8 to 30 fails either way, so an unclear match passes neither as
            // shown nor as hidden.
            if (board.Visible(place.name))
                EXPECT_LT(difference, 8) << "step " << k << ": " << place.name << " is missing";
            else
                EXPECT_GT(difference, 30) << "step " << k << ": " << place.name << " is shown";
        }
    }
}

} // namespace
