// The real desktop, through SDL2. This header is all that the rest of the
// program sees of the backend; it names no SDL type.
#pragma once
#include "platform/toolkit/Desktop.h"

#include <cstdint>
#include <memory>
#include <vector>

// The application icon as pixels, 4 bytes (R, G, B, A) a pixel, rows top-down.
struct TIconImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Opens the display. Throws std::runtime_error, with a one-line reason, where
// there is none. `icon`, if not empty, goes on every window with a title bar.
std::unique_ptr<IDesktop> CreateSdlDesktop(TIconImage icon);
