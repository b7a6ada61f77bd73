// The outline face compiled into the program, rendered with FreeType at the
// character heights that no glyph table holds. The build chooses the file:
// OutlineFace.cpp where the face is compiled in, OutlineFaceLeftOut.cpp where
// it is left out (the page, which must stay small and needs no other height).
#pragma once
#include "platform/drawing/Typeface.h"

#include <array>
#include <cstdint>
#include <vector>

// A face rendered at one height: the line's metrics, each glyph's metrics (its
// bits not yet laid out), and its pixels row by row, one byte each, non-zero
// where set.
struct TRenderedFace {
    int lineHeight = 0;
    int ascent = 0;
    std::array<TGlyph, 256> glyphs{};
    std::array<std::vector<std::uint8_t>, 256> pixels;
};

// The outline face at character height `height`. Throws std::runtime_error
// where the face cannot take it, or where the build has no outline face.
TRenderedFace RenderOutlineFace(int height);
