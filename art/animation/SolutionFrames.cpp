// Draws the board at each step of the solution: banks, river, boat, Batelin, the
// pieces' drawings, the trip counter, the arrow and, at the end, the win text.
#include "SolutionFrames.h"

#include "platform/drawing/Font.h"
#include "platform/drawing/Text.h"
#include "platform/pictures/JpegImage.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace animation {

namespace {

// The board's flat colours. The banks and the boat use the half-intensity
// maroon and teal of 127, the values the animation's colour table carries.
constexpr TColor Maroon = RGB(127, 0, 0);
constexpr TColor Teal = RGB(0, 127, 127);
constexpr TColor River = clBlue;
constexpr TColor WonRiver = clLime;

constexpr TRect StartBank{0, 0, 113, FrameHeight};
constexpr TRect FarBank{644, 0, 113, FrameHeight};
constexpr TPoint BoatAtStart{127, 46};
constexpr TPoint BoatAtFar{430, 46};
constexpr int BoatWidth = 193, BoatHeight = 434;
constexpr TPoint FerrymanAtStart{134, 203};
constexpr TPoint FerrymanAtFar{549, 220};
constexpr TPoint ArrowRight{337, 246};
constexpr TPoint ArrowLeft{383, 246};
constexpr int ArrowWidth = 30, ArrowHeight = 15;
// Where the first letter of the counter and of the win text start to ink.
constexpr TPoint CounterInk{14, 31};
constexpr TPoint WinInk{267, 207};
// The counter's word starts this far right of its number, as on the main window.
constexpr int CounterWordOffset = 20;

// Top-left corners of each piece in each place, in the order of Place; pieces
// the solution never carries to the far bank in the boat have no place there.
constexpr TPoint Nowhere{-1, -1};
constexpr TPoint PiecePlaces[PieceCount][4] = {
    {{28, 64}, {234, 64}, Nowhere, {673, 64}},       // fire
    {{14, 156}, {219, 156}, {445, 156}, {659, 156}}, // stick
    {{11, 257}, {216, 256}, Nowhere, {656, 257}},    // wolf
    {{4, 336}, {209, 336}, {436, 336}, {649, 336}},  // goat
    {{18, 414}, {222, 413}, Nowhere, {662, 414}},    // cabbage
};
// On the start bank the goat and the cabbage lose their last column, as the
// main window's elements there cut them.
constexpr int GoatStartBankWidth = 98;
constexpr int CabbageStartBankWidth = 71;

Drawing ReadJpeg(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // Decoded by the game's own picture class, so the frames show the pixels
    // the board shows.
    const TJPEGImage jpeg(bytes);
    return {jpeg.Width(), jpeg.Height(), jpeg.Bitmap()};
}

const Drawing& PieceDrawing(const Drawings& d, Piece piece, Place place) {
    const bool farSide = place == Place::BoatAtFar || place == Place::FarBank;
    switch (piece) {
    case Piece::Fire:
        return d.fire;
    case Piece::Stick:
        return farSide ? d.stickFar : d.stickStart;
    case Piece::Wolf:
        return farSide ? d.wolfFar : d.wolfStart;
    case Piece::Goat:
        return farSide ? d.goatFar : d.goatStart;
    case Piece::Cabbage:
        return d.cabbage;
    }
    throw std::logic_error("no such piece");
}

void DrawDrawing(Surface& s, const Drawing& d, TPoint at, int width) {
    s.DrawRgb24(at.x, at.y, std::min(width, d.width), d.height, d.rgb.data(), d.width * 3);
}

void DrawBank(Surface& s, const TRect& bank) {
    s.FillRect(bank, Maroon);
    s.FillRect({bank.left, 0, 1, bank.height}, clBlack);
    s.FillRect({bank.Right() - 1, 0, 1, bank.height}, clBlack);
}

void DrawBoat(Surface& s, TPoint at) {
    s.FillRect({at.x, at.y, BoatWidth, BoatHeight}, clBlack);
    s.FillRect({at.x + 1, at.y + 1, BoatWidth - 2, BoatHeight - 2}, Teal);
}

// The main window's arrow icon without its blue ground: a head of 8 columns
// whose tip is the middle row, on a shaft of 7 rows.
void DrawArrow(Surface& s, TPoint at, bool pointsRight) {
    for (int r = 0; r < ArrowHeight; ++r)
        for (int c = 0; c < ArrowWidth; ++c) {
            const bool head = c >= 22 && c <= 29 - std::abs(r - 7);
            const bool shaft = r >= 4 && r <= 10 && c <= 21;
            if (head || shaft)
                s.SetPixel(at.x + (pointsRight ? c : ArrowWidth - 1 - c), at.y + r, clYellow);
        }
}

// The offset from where text is drawn to the top-left of its first inked pixel.
TPoint InkOffset(const TFont& font, std::string_view text) {
    Surface scratch(TextLineWidth(font, text) + 64, TextLineHeight(font) + 64, clBlack);
    TFont white = font;
    white.color = clWhite;
    DrawText(scratch, 32, 32, white, text);
    TPoint least{scratch.Width(), scratch.Height()};
    for (int y = 0; y < scratch.Height(); ++y)
        for (int x = 0; x < scratch.Width(); ++x)
            if (scratch.Pixel(x, y) != clBlack) {
                least.x = std::min(least.x, x);
                least.y = std::min(least.y, y);
            }
    return {least.x - 32, least.y - 32};
}

void DrawCounter(Surface& s, int trips) {
    const TFont font{"MS Sans Serif", 11, false, clYellow};
    // Placed by the ink of "0", so every number starts in the same cell.
    const TPoint ink = InkOffset(font, "0");
    const int x = CounterInk.x - ink.x, y = CounterInk.y - ink.y;
    DrawText(s, x, y, font, std::to_string(trips));
    DrawText(s, x + CounterWordOffset, y, font, trips <= 1 ? "voyage" : "voyages");
}

void DrawWinText(Surface& s) {
    const TFont font{"MS Sans Serif", 32, false, clRed};
    const std::string_view text = "GAGN\xC9 !!!"; // "GAGNÉ !!!"
    const TPoint ink = InkOffset(font, text);
    DrawText(s, WinInk.x - ink.x, WinInk.y - ink.y, font, text);
}

} // namespace

std::vector<Step> SolutionSteps() {
    using enum Piece;
    // Each move is one frame: pieces boarding at the boat's bank, or a crossing
    // that lands whatever the boat carries on the bank of arrival.
    struct Move {
        std::vector<Piece> board;
        bool cross = false;
    };
    const std::vector<Move> moves = {
        {{Stick, Goat}}, {{}, true},  {{}, true}, {{Fire, Wolf}}, {{}, true},      {{Stick, Goat}},
        {{}, true},      {{Cabbage}}, {{}, true}, {{}, true},     {{Stick, Goat}}, {{}, true},
    };
    std::vector<Step> steps(1);
    steps[0].places.fill(Place::StartBank);
    for (const Move& m : moves) {
        Step s = steps.back();
        for (Piece p : m.board)
            s.places[static_cast<int>(p)] = s.boatAtFar ? Place::BoatAtFar : Place::BoatAtStart;
        if (m.cross) {
            ++s.trips;
            s.boatAtFar = !s.boatAtFar;
            for (Place& place : s.places)
                if (place == Place::BoatAtStart || place == Place::BoatAtFar)
                    place = s.boatAtFar ? Place::FarBank : Place::StartBank;
        }
        steps.push_back(s);
    }
    Step& last = steps.back();
    last.won = true;
    for (Place p : last.places)
        if (p != Place::FarBank)
            throw std::logic_error("the solution does not end on the far bank");
    return steps;
}

Drawings ReadDrawings(const std::filesystem::path& dir) {
    auto read = [&dir](const char* name) { return ReadJpeg(dir / name); };
    return {read("stick-start.jpg"),    read("stick-far.jpg"),    read("fire.jpg"),
            read("ferryman-start.jpg"), read("ferryman-far.jpg"), read("wolf-start.jpg"),
            read("wolf-far.jpg"),       read("goat-start.jpg"),   read("goat-far.jpg"),
            read("cabbage.jpg")};
}

Surface DrawStep(const Step& step, const Drawings& drawings) {
    Surface s(FrameWidth, FrameHeight, step.won ? WonRiver : River);
    DrawBank(s, StartBank);
    DrawBank(s, FarBank);
    DrawBoat(s, step.boatAtFar ? BoatAtFar : BoatAtStart);
    if (step.boatAtFar)
        DrawDrawing(s, drawings.ferrymanFar, FerrymanAtFar, FrameWidth);
    else
        DrawDrawing(s, drawings.ferrymanStart, FerrymanAtStart, FrameWidth);

    for (int i = 0; i < PieceCount; ++i) {
        const auto piece = static_cast<Piece>(i);
        const Place place = step.places[i];
        const TPoint at = PiecePlaces[i][static_cast<int>(place)];
        if (at == Nowhere)
            throw std::logic_error("a piece has no place in the boat at the far bank");
        int width = FrameWidth;
        if (place == Place::StartBank && piece == Piece::Goat) width = GoatStartBankWidth;
        if (place == Place::StartBank && piece == Piece::Cabbage) width = CabbageStartBankWidth;
        DrawDrawing(s, PieceDrawing(drawings, piece, place), at, width);
    }

    DrawCounter(s, step.trips);
    if (step.won)
        DrawWinText(s);
    else
        DrawArrow(s, step.boatAtFar ? ArrowLeft : ArrowRight, !step.boatAtFar);
    return s;
}

} // namespace animation
