// Writing the animation as one GIF89a stream: a global colour table, the
// looping extension, then each frame as the rectangle of what changed.
#pragma once
#include "platform/drawing/Color.h"
#include "platform/drawing/Rect.h"

#include <cstdint>
#include <vector>

namespace animation {

// A whole picture as colour indices, row by row, and how long it stays on show.
struct IndexedPicture {
    std::vector<std::uint8_t> indices;
    int delay = 0; // hundredths of a second
};

// The smallest rectangle holding every pixel in which `a` and `b` differ;
// empty when they are equal.
TRect ChangedRect(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int width,
                  int height);

// The stream: header "GIF89a"; the logical screen width x height with a global
// table of the 256 colours of `table` (flags 0xF7, background 0, aspect 0); the
// NETSCAPE2.0 extension with loop count 0; for each picture a graphic control
// extension (disposal 0, no transparency, its delay) and an image of minimum
// code size 8 without local table, not interlaced, covering the whole screen
// for the first picture and the rectangle of its changes for the others; then
// the trailer. Throws std::runtime_error if giflib fails or a picture repeats
// the one before.
std::vector<std::uint8_t> EncodeAnimation(int width, int height, const std::vector<TColor>& table,
                                          const std::vector<IndexedPicture>& pictures);

} // namespace animation
