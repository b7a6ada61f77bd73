// Makes the solution animation: draws the thirteen steps from the drawings,
// makes one colour table for them all, and writes the GIF stream.
//
// Usage: make-animation <drawings dir> <output.gif>
#include "GifStream.h"
#include "Palette.h"
#include "SolutionFrames.h"

#include <cstdio>
#include <exception>
#include <fstream>

namespace {

// The board's flat colours, which the table must hold exactly.
const std::vector<TColor> FlatColors = {
    RGB(0, 0, 255),   RGB(127, 0, 0), RGB(0, 127, 127), RGB(0, 255, 0),
    RGB(255, 255, 0), RGB(255, 0, 0), RGB(0, 0, 0),
};

constexpr int StepDelay = 100; // hundredths of a second
constexpr int WonDelay = 200;  // the won game stays twice as long

int Run(const char* drawingsDir, const char* output) {
    using namespace animation;
    const Drawings drawings = ReadDrawings(drawingsDir);
    const std::vector<Step> steps = SolutionSteps();
    std::vector<Surface> pictures;
    for (const Step& s : steps)
        pictures.push_back(DrawStep(s, drawings));

    const Palette palette = Palette::Make(pictures, FlatColors);
    std::vector<IndexedPicture> indexed;
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        IndexedPicture p;
        for (TColor c : pictures[k].Pixels())
            p.indices.push_back(palette.IndexOf(c));
        p.delay = steps[k].won ? WonDelay : StepDelay;
        indexed.push_back(std::move(p));
    }
    const std::vector<std::uint8_t> gif =
        EncodeAnimation(FrameWidth, FrameHeight, palette.Colors(), indexed);

    std::ofstream out(output, std::ios::binary);
    out.write(reinterpret_cast<const char*>(gif.data()), static_cast<std::streamsize>(gif.size()));
    if (!out) {
        std::fprintf(stderr, "make-animation: cannot write %s\n", output);
        return 1;
    }
    std::printf("make-animation: %s, %zu bytes, %zu frames\n", output, gif.size(), steps.size());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-animation <drawings dir> <output.gif>\n");
        return 2;
    }
    try {
        return Run(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-animation: %s\n", e.what());
        return 1;
    }
}
