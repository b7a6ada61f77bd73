// Game pixels shown on a screen of high density: each one as a block of
// n x n device pixels, copied as it is (never smoothed), so that the drawings
// and the bitmap text stay as sharp as at one device pixel a game pixel.
#pragma once
#include "platform/drawing/Region.h"
#include "platform/drawing/Surface.h"

// Copies the `changed` game pixels of `game` into `device` as n x n blocks
// (n >= 1), as far as `device` reaches, and returns the device pixels written.
// Origins and clips of both surfaces are ignored.
TRegion CopyAsBlocks(const Surface& game, const TRegion& changed, Surface& device, int n);
