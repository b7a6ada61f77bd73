// The test renderer: plays clicks on an in-memory main window and writes the
// board as the window would show it, or holds a captured window against it,
// for the end-to-end tests. It also tells where to click.
//
//   render_board centre NAME...              prints "x y" of each element's centre
//   render_board picture OUT.ppm [WxH] [8bit] NAME...
//                                            plays the clicks, writes a PPM (in
//                                            the colours of a screen of 8 bits a
//                                            pixel where asked)
//   render_board compare WINDOW.ppm EXPECTED.ppm [scale=N] [bits=R,G,B]
//                [tolerance=T] [WxH] [8bit] NAME...
//                                            plays the clicks as `picture` does,
//                                            writes the board at the window's
//                                            scale to EXPECTED.ppm and compares
//                                            the captured window with it: exit
//                                            code 0 when they agree, 1 with what
//                                            differs on standard output
//   render_board difference A.ppm B.ppm      prints how many pixels differ
//   render_board solution OUT.ppm FRAME        the solution window on FRAME
#include "game/Unit3.h"
#include "support/Board.h"
#include "support/PixelComparison.h"
#include "support/Ppm.h"

#include "platform/drawing/ColourCube.h"
#include "platform/drawing/Surface.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

int PrintCentres(Board& board, const Words& names) {
    for (const auto& n : names) {
        const TRect& r = board.At(n).BoundsRect();
        std::printf("%d %d\n", r.left + r.width / 2, r.top + r.height / 2);
    }
    return 0;
}

int Written(const Surface& surface, const std::string& out) {
    if (WritePpm(surface, out)) return 0;
    std::fprintf(stderr, "render_board: cannot write %s\n", out.c_str());
    return 1;
}

// Takes the leading word of `args` when `take` accepts it.
template <typename Take> void Option(Words& args, Take take) {
    if (!args.empty() && take(args.front())) args.erase(args.begin());
}

// The board after the clicks of `args`, which may start with the client
// size "WxH" and then "8bit" (the colours of a screen of 8 bits a pixel).
Surface RenderBoard(Board& board, Words args) {
    TForm1& form = board.Form();
    int width = form.clientWidth, height = form.clientHeight;
    Option(args, [&](const std::string& a) {
        int w = 0, h = 0;
        if (std::sscanf(a.c_str(), "%dx%d", &w, &h) != 2) return false;
        width = w, height = h;
        return true;
    });
    bool eightBits = false;
    Option(args, [&](const std::string& a) { return eightBits = a == "8bit"; });
    // The real window is active, with the replay button focused.
    form.Activate();
    form.SetWindowSize(width, height);
    board.Play(args);
    Surface surface(width, height);
    form.PaintTo(surface, surface.Bounds());
    if (eightBits)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                surface.SetPixel(
                    x, y, ColourCube::ColourAt(ColourCube::IndexAt(surface.Pixel(x, y), x, y)));
    return surface;
}

// A number of an option "name=N", within [least, most].
int Number(const std::string& text, int least, int most) {
    int n = 0, end = 0;
    if (std::sscanf(text.c_str(), "%d%n", &n, &end) != 1 || end != static_cast<int>(text.size()) ||
        n < least || n > most)
        throw std::invalid_argument("\"" + text + "\" is no number from " + std::to_string(least) +
                                    " to " + std::to_string(most));
    return n;
}

// The bits a channel kept, "R,G,B".
std::array<int, 3> Bits(const std::string& text) {
    std::array<int, 3> bits{};
    std::size_t from = 0;
    for (int k = 0; k < 3; ++k) {
        const std::size_t comma = k < 2 ? text.find(',', from) : text.size();
        if (comma == std::string::npos) throw std::invalid_argument("\"" + text + "\" is no R,G,B");
        bits[k] = Number(text.substr(from, comma - from), 1, 8);
        from = comma + 1;
    }
    return bits;
}

// The leading options of `compare`, taken off `args`.
PixelComparison ComparisonOptions(Words& args) {
    PixelComparison how;
    for (bool more = true; more && !args.empty();) {
        const std::string a = args.front();
        more = true;
        if (a.starts_with("scale="))
            how.scale = Number(a.substr(6), 1, 8);
        else if (a.starts_with("tolerance="))
            how.tolerance = Number(a.substr(10), 0, 255);
        else if (a.starts_with("bits="))
            how.bits = Bits(a.substr(5));
        else
            more = false;
        if (more) args.erase(args.begin());
    }
    return how;
}

int Compare(Board& board, const std::string& window, const std::string& expected, Words args) {
    const PixelComparison how = ComparisonOptions(args);
    const Surface board1 = RenderBoard(board, args);
    if (const int code = Written(Scaled(board1, how.scale), expected)) return code;
    const auto mismatch = Mismatch(ReadPpm(window), board1, how);
    if (!mismatch) return 0;
    std::printf("%s\n", mismatch->c_str());
    return 1;
}

int Difference(const std::string& a, const std::string& b) {
    const Surface first = ReadPpm(a), second = ReadPpm(b);
    if (first.Width() != second.Width() || first.Height() != second.Height())
        std::printf("the pictures' sizes differ\n");
    else
        std::printf("%ld\n", DifferentPixels(first, second));
    return 0;
}

// The solution window's client area with the animation on `frame`.
int Solution(const char* out, const char* frameText) {
    int frame = 0;
    if (std::sscanf(frameText, "%d", &frame) != 1) {
        std::fprintf(stderr, "render_board: %s is no frame number\n", frameText);
        return 2;
    }
    TForm3 form(nullptr);
    form.RxGIFAnimator1->SetFrameIndex(frame);
    Surface surface(form.clientWidth, form.clientHeight);
    form.PaintTo(surface, surface.Bounds());
    return Written(surface, out);
}

int Run(int argc, char** argv) {
    const std::string mode = argc >= 2 ? argv[1] : "";
    const Words rest(argv + std::min(argc, 2), argv + argc);
    Board board;
    if (mode == "centre") return PrintCentres(board, rest);
    if (mode == "picture" && rest.size() >= 1)
        return Written(RenderBoard(board, {rest.begin() + 1, rest.end()}), rest[0]);
    if (mode == "compare" && rest.size() >= 2)
        return Compare(board, rest[0], rest[1], {rest.begin() + 2, rest.end()});
    if (mode == "difference" && rest.size() == 2) return Difference(rest[0], rest[1]);
    if (mode == "solution" && rest.size() == 2) return Solution(argv[2], argv[3]);
    std::fprintf(stderr,
                 "usage: render_board centre NAME... | picture OUT.ppm [WxH] [8bit] NAME... | "
                 "compare WINDOW.ppm EXPECTED.ppm [scale=N] [bits=R,G,B] [tolerance=T] "
                 "[WxH] [8bit] NAME... | difference A.ppm B.ppm | solution OUT.ppm FRAME\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "render_board: %s\n", e.what());
        return 1;
    }
}
