// Covering a mask with boxes: the mask is cut into bands of rows; in each band
// the marked columns make runs, joined across short gaps, and each run becomes
// a box trimmed to its marks. A box that goes on in the next band with the
// same columns is lengthened instead of repeated.
#include "platform/drawing/CoveringBoxes.h"

#include <algorithm>
#include <cstddef>

namespace {

// Rows per band: finer bands fit the marks closer but give more boxes, and
// each box costs a pass of painting and a request to the display.
constexpr int BandRows = 16;
// Unmarked columns between two runs of a band below which they stay one box.
constexpr int JoinGap = 32;

} // namespace

std::vector<TRect> CoveringBoxes(std::span<const std::uint8_t> marked, int width, int height) {
    std::vector<TRect> boxes;
    if (width <= 0 || height <= 0 ||
        marked.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return boxes;
    const auto row = [&](int y) {
        return marked.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    };
    std::vector<std::uint8_t> column(static_cast<std::size_t>(width));
    for (int y0 = 0; y0 < height; y0 += BandRows) {
        const int y1 = std::min(y0 + BandRows, height);
        // Which columns of the band hold a mark, row by row as the mask lies.
        std::fill(column.begin(), column.end(), 0);
        for (int y = y0; y < y1; ++y) {
            const std::uint8_t* r = row(y);
            for (int x = 0; x < width; ++x)
                column[static_cast<std::size_t>(x)] |= r[x];
        }
        int x = 0;
        while (x < width) {
            if (!column[static_cast<std::size_t>(x)]) {
                ++x;
                continue;
            }
            const int left = x;
            int right = x + 1; // one past the last marked column of the run
            for (int gap = 0; x < width && gap < JoinGap; ++x) {
                if (column[static_cast<std::size_t>(x)]) {
                    right = x + 1;
                    gap = 0;
                } else {
                    ++gap;
                }
            }
            int top = y1, bottom = y0;
            for (int y = y0; y < y1; ++y) {
                const std::uint8_t* r = row(y);
                if (std::any_of(r + left, r + right, [](std::uint8_t m) { return m != 0; })) {
                    top = std::min(top, y);
                    bottom = y + 1;
                }
            }
            const TRect box{left, top, right - left, bottom - top};
            const auto above = std::find_if(boxes.begin(), boxes.end(), [&](const TRect& b) {
                return b.left == box.left && b.width == box.width && b.Bottom() == box.top;
            });
            if (above != boxes.end())
                above->height += box.height;
            else
                boxes.push_back(box);
        }
    }
    return boxes;
}
