// The pixel comparison of the end-to-end tests, in one place: the scale of a
// desktop of high density, the channels of a screen of fewer bits, and the
// tolerance of a dithered screen.
#include "support/PixelComparison.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The channel of colour `c` that starts at bit `shift`, with only its top
// `bits` bits.
int Channel(TColor c, int shift, int bits) {
    return static_cast<int>((c >> shift) & 0xFF) & (0xFF << (8 - bits)) & 0xFF;
}

// The largest difference of a channel between two colours, in the kept bits.
int ChannelDifference(TColor a, TColor b, const std::array<int, 3>& bits) {
    int largest = 0;
    for (int k = 0; k < 3; ++k) {
        const int shift = 16 - 8 * k;
        largest =
            std::max(largest, std::abs(Channel(a, shift, bits[k]) - Channel(b, shift, bits[k])));
    }
    return largest;
}

std::string Size(const Surface& s) {
    return std::to_string(s.Width()) + "x" + std::to_string(s.Height());
}

} // namespace

Surface Scaled(const Surface& board, int scale) {
    Surface out(board.Width() * scale, board.Height() * scale);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x)
            out.SetPixel(x, y, board.Pixel(x / scale, y / scale));
    return out;
}

long DifferentPixels(const Surface& a, const Surface& b) {
    long count = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            count += a.Pixel(x, y) != b.Pixel(x, y);
    return count;
}

std::optional<std::string> Mismatch(const Surface& window, const Surface& board,
                                    const PixelComparison& how) {
    const int s = how.scale;
    if (window.Width() != board.Width() * s || window.Height() != board.Height() * s)
        return "the window is " + Size(window) + ", the board at scale " + std::to_string(s) + " " +
               std::to_string(board.Width() * s) + "x" + std::to_string(board.Height() * s);
    long differing = 0;
    int largest = 0;
    for (int y = 0; y < window.Height(); ++y)
        for (int x = 0; x < window.Width(); ++x) {
            const int d =
                ChannelDifference(window.Pixel(x, y), board.Pixel(x / s, y / s), how.bits);
            differing += d != 0;
            largest = std::max(largest, d);
        }
    if (how.tolerance) {
        if (largest <= *how.tolerance) return std::nullopt;
        return "a colour channel is off by " + std::to_string(largest) + " (at most " +
               std::to_string(*how.tolerance) + " allowed)";
    }
    if (differing == 0) return std::nullopt;
    return std::to_string(differing) + " pixels differ";
}
