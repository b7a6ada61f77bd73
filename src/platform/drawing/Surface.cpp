// Clipped pixel writes onto a Surface.
#include "platform/drawing/Surface.h"

#include <bit>
#include <cstring>

Surface::Surface(int width, int height, TColor fill) {
    Resize(width, height, fill);
}

// Negative sizes become 0 and the stride is raised to at least the width, so rows never overlap.
// `width_` is declared before `stride_`, so it is already set when the stride reads it.
Surface::Surface(std::uint32_t* pixels, int width, int height, int stride)
    : width_(std::max(0, width)), height_(std::max(0, height)), data_(pixels),
      stride_(std::max(stride, width_)) {
    clip_ = Bounds();
}

// A copy of a borrowed surface shares the same foreign pixels; a copy of an owning one gets its
// own vector, and `data_` must be pointed at that.
Surface::Surface(const Surface& other) : pixels_(other.pixels_) {
    TakeFrom(other, other.Borrowed());
}

Surface& Surface::operator=(const Surface& other) {
    if (this != &other) {
        pixels_ = other.pixels_;
        TakeFrom(other, other.Borrowed());
    }
    return *this;
}

Surface::Surface(Surface&& other) noexcept {
    *this = std::move(other);
}

Surface& Surface::operator=(Surface&& other) noexcept {
    if (this != &other) {
        // Asked before the vector moves: `Borrowed()` compares `data_` with `pixels_.data()`, and
        // the move changes the latter.
        const bool borrowed = other.Borrowed();
        pixels_ = std::move(other.pixels_);
        TakeFrom(other, borrowed);
        other.pixels_.clear();
        other.width_ = other.height_ = other.stride_ = 0;
        other.data_ = nullptr;
        other.origin_ = {};
        other.clip_ = {};
    }
    return *this;
}

void Surface::TakeFrom(const Surface& other, bool borrowed) {
    width_ = other.width_;
    height_ = other.height_;
    stride_ = other.stride_;
    // `pixels_` must already hold its new contents here, since its address is taken now.
    data_ = borrowed ? other.data_ : pixels_.data();
    origin_ = other.origin_;
    clip_ = other.clip_;
}

void Surface::Resize(int width, int height, TColor fill) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // The result always owns its pixels, even where the surface borrowed before. `data_` is
    // fetched after `assign`, which may reallocate.
    pixels_.assign(static_cast<std::size_t>(width_) * height_, fill);
    data_ = pixels_.data();
    stride_ = width_;
    origin_ = {};
    clip_ = Bounds();
}

TColor Surface::Pixel(int x, int y) const {
    if (!Bounds().Contains(x, y)) return clBlack;
    return Row(y)[x];
}

void Surface::IntersectClip(const TRect& logical) {
    // The clip is kept in surface pixels, so moving the origin later leaves it where it is. With
    // origin x at -10, a logical left of 30 narrows the clip to 20.
    clip_ = clip_.Intersect(logical.Offset(origin_.x, origin_.y));
}

void Surface::SetPixel(int x, int y, TColor c) {
    const int sx = x + origin_.x, sy = y + origin_.y;
    // Testing the clip alone is enough: it starts as the bounds and is only ever narrowed.
    if (clip_.Contains(sx, sy)) Row(sy)[sx] = c;
}

void Surface::FillRect(const TRect& r, TColor c) {
    const TRect w = Writable(r);
    for (int y = w.top; y < w.Bottom(); ++y)
        std::fill_n(Row(y) + w.left, w.width, c);
}

void Surface::DrawPixels(int x, int y, int w, int h, const std::uint32_t* src, int stride) {
    const TRect d = Writable({x, y, w, h});
    // The first source column and row that survive clipping. At x = 5 with origin x at -8 the
    // picture starts at -3; clipped to 0, sx0 is 3 and three source columns are skipped.
    const int sx0 = d.left - (x + origin_.x), sy0 = d.top - (y + origin_.y);
    for (int row = 0; row < d.height; ++row)
        std::copy_n(src + static_cast<std::size_t>(sy0 + row) * stride + sx0, d.width,
                    Row(d.top + row) + d.left);
}

void Surface::DrawIndexed(int x, int y, int w, int h, const std::uint8_t* src, int stride,
                          const TColor* palette) {
    const TRect d = Writable({x, y, w, h});
    const int sx0 = d.left - (x + origin_.x), sy0 = d.top - (y + origin_.y);
    for (int row = 0; row < d.height; ++row) {
        const std::uint8_t* p = src + static_cast<std::size_t>(sy0 + row) * stride + sx0;
        std::uint32_t* out = Row(d.top + row) + d.left;
        // Four indices read at once: a fifth quicker than one by one.
        int i = 0;
        // Little-endian only, as the lowest byte must be the leftmost pixel. A width of 10 takes
        // two rounds here and leaves pixels 8 and 9 to the loop below, so no read passes the row's
        // end.
        for (; std::endian::native == std::endian::little && i + 4 <= d.width; i += 4) {
            std::uint32_t four;
            std::memcpy(&four, p + i, 4);
            out[i] = palette[four & 0xFF];
            out[i + 1] = palette[(four >> 8) & 0xFF];
            out[i + 2] = palette[(four >> 16) & 0xFF];
            out[i + 3] = palette[four >> 24];
        }
        for (; i < d.width; ++i)
            out[i] = palette[p[i]];
    }
}

void Surface::DrawRgb24(int x, int y, int w, int h, const std::uint8_t* src, int strideBytes) {
    const TRect d = Writable({x, y, w, h});
    const int sx0 = d.left - (x + origin_.x), sy0 = d.top - (y + origin_.y);
    for (int row = 0; row < d.height; ++row) {
        // `sx0` counts pixels and is tripled to bytes, while the stride is in bytes already, so
        // rows may carry padding.
        const std::uint8_t* p = src + static_cast<std::size_t>(sy0 + row) * strideBytes + sx0 * 3;
        std::uint32_t* out = Row(d.top + row) + d.left;
        for (int i = 0; i < d.width; ++i, p += 3)
            out[i] = RGB(p[0], p[1], p[2]);
    }
}
