// The test renderer: plays clicks on an in-memory main window and writes the
// board as the window would show it, for the end-to-end tests to compare with
// the real window's pixels. It also tells where to click.
//
//   render_board centre NAME...              prints "x y" of each element's centre
//   render_board picture OUT.ppm [WxH] [8bit] NAME...
//                                            plays the clicks, writes a PPM (in
//                                            the colours of a screen of 8 bits a
//                                            pixel where asked)
//   render_board solution OUT.ppm FRAME        the solution window on FRAME
#include "game/Unit3.h"
#include "support/Board.h"

#include "platform/drawing/ColourCube.h"
#include "platform/drawing/Surface.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace {

int PrintCentres(Board& board, const std::vector<std::string>& names) {
    for (const auto& n : names) {
        const TRect& r = board.At(n).BoundsRect();
        std::printf("%d %d\n", r.left + r.width / 2, r.top + r.height / 2);
    }
    return 0;
}

bool WritePpm(const Surface& s, const char* path) {
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    std::fprintf(f, "P6\n%d %d\n255\n", s.Width(), s.Height());
    std::vector<unsigned char> row(static_cast<std::size_t>(s.Width()) * 3);
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            const TColor c = s.Pixel(x, y);
            row[x * 3] = static_cast<unsigned char>(c >> 16);
            row[x * 3 + 1] = static_cast<unsigned char>(c >> 8);
            row[x * 3 + 2] = static_cast<unsigned char>(c);
        }
        std::fwrite(row.data(), 1, row.size(), f);
    }
    return std::fclose(f) == 0;
}

int Picture(Board& board, const char* out, std::vector<std::string> args) {
    TForm1& form = board.Form();
    int width = form.clientWidth, height = form.clientHeight;
    int w = 0, h = 0;
    if (!args.empty() && std::sscanf(args.front().c_str(), "%dx%d", &w, &h) == 2) {
        width = w;
        height = h;
        args.erase(args.begin());
    }
    const bool eightBits = !args.empty() && args.front() == "8bit";
    if (eightBits) args.erase(args.begin());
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
    if (!WritePpm(surface, out)) {
        std::fprintf(stderr, "render_board: cannot write %s\n", out);
        return 1;
    }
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
    if (!WritePpm(surface, out)) {
        std::fprintf(stderr, "render_board: cannot write %s\n", out);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        Board board;
        if (argc >= 2 && std::strcmp(argv[1], "centre") == 0)
            return PrintCentres(board, {argv + 2, argv + argc});
        if (argc >= 3 && std::strcmp(argv[1], "picture") == 0)
            return Picture(board, argv[2], {argv + 3, argv + argc});
        if (argc == 4 && std::strcmp(argv[1], "solution") == 0) return Solution(argv[2], argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "render_board: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: render_board centre NAME... | picture OUT.ppm [WxH] NAME... | "
                         "solution OUT.ppm FRAME\n");
    return 2;
}
