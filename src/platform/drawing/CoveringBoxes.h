// A few rectangles that together cover every marked cell of a mask and not
// many others: the parts of a picture to paint again when only those pixels
// changed.
#pragma once
#include "platform/drawing/Rect.h"

#include <cstdint>
#include <span>
#include <vector>

// `marked` holds width x height cells, row by row, non-zero where marked. The
// boxes do not overlap, and each is trimmed to the marks it holds; an unmarked
// mask gives none.
std::vector<TRect> CoveringBoxes(std::span<const std::uint8_t> marked, int width, int height);
