// How the end-to-end tests hold a captured window against the board that the
// test renderer expects: at the desktop's scale, in the bits a channel that
// the screen keeps, exactly or within a tolerance.
#pragma once
#include "platform/drawing/Surface.h"

#include <array>
#include <optional>
#include <string>

struct PixelComparison {
    // Device pixels a board pixel: each pixel of the board is a block of
    // scale x scale pixels of the window.
    int scale = 1;
    // The top bits of red, green and blue that the screen keeps (5, 6, 5 on a
    // screen of 16 bits a pixel); the rest of each channel is not compared.
    std::array<int, 3> bits = {8, 8, 8};
    // The largest difference of a colour channel allowed, 0 to 255; without
    // it every compared bit must be the same.
    std::optional<int> tolerance;
};

// Nothing when the window shows the board as the comparison asks; otherwise
// what differs, in one line ("12 pixels differ").
std::optional<std::string> Mismatch(const Surface& window, const Surface& board,
                                    const PixelComparison& how);

// The board as the window shows it at `scale`: each pixel a block.
Surface Scaled(const Surface& board, int scale);

// How many pixels of two pictures of one size differ.
long DifferentPixels(const Surface& a, const Surface& b);
