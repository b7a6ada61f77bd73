// Walking the pixels a GIF frame lays on the logical screen, shared by the
// image's covered mask and the composer's search for what each step changes.
#pragma once
#include "platform/pictures/GifImage.h"

#include <cstddef>
#include <cstdint>

// Calls `visit(at, index)` for every pixel that frame f lays on a screen
// `width` pixels wide: where it lies in the screen, and its colour index.
template <typename Visit> void ForEachLaid(const TGIFFrame& f, int width, Visit&& visit) {
    const std::uint8_t* src = f.indices.data();
    for (int y = 0; y < f.place.height; ++y) {
        const std::size_t row = static_cast<std::size_t>(f.place.top + y) * width + f.place.left;
        for (int x = 0; x < f.place.width; ++x, ++src)
            if (*src != f.transparentIndex) visit(row + x, *src);
    }
}
