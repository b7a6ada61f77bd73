// The application icon as the desktops put it on the windows and the page:
// pixels of 4 bytes (R, G, B, A), rows top-down.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct TIconImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Whether there is an icon at all, its pixels all there: one that could
    // not be read is empty, and a window goes without it.
    bool Usable() const {
        return width > 0 && height > 0 &&
               rgba.size() >=
                   static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
};
