// A window's pixels in memory: 0x00RRGGBB words, row by row. Everything the
// program shows is painted here first; a backend only presents these pixels.
//
// Drawing goes through a translation (the origin, which scrolling moves) and a
// clip rectangle in surface pixels; nothing is ever written outside the clip or
// the surface, whatever coordinates a caller passes.
#pragma once
#include "platform/drawing/Color.h"
#include "platform/drawing/Rect.h"

#include <cstdint>
#include <vector>

class Surface {
  public:
    Surface() = default;
    Surface(int width, int height, TColor fill = clBlack);
    // A surface over pixels that something else owns, such as a window's own
    // buffer: `height` rows of `stride` words from `pixels`, which must stay
    // valid while the surface is used. Nothing is cleared.
    Surface(std::uint32_t* pixels, int width, int height, int stride);
    Surface(const Surface& other);
    Surface& operator=(const Surface& other);
    Surface(Surface&& other) noexcept;
    Surface& operator=(Surface&& other) noexcept;

    int Width() const { return width_; }
    int Height() const { return height_; }
    TRect Bounds() const { return {0, 0, width_, height_}; }
    // Gives the surface pixels of its own, all `fill`.
    void Resize(int width, int height, TColor fill = clBlack);
    // Whether the pixels are someone else's.
    bool Borrowed() const { return data_ != nullptr && data_ != pixels_.data(); }

    // Raw access in surface pixels, ignoring origin and clip.
    TColor Pixel(int x, int y) const;
    // All the pixels, row after row; a surface over borrowed pixels has none.
    const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
    std::uint32_t* Row(int y) { return data_ + static_cast<std::size_t>(y) * stride_; }
    const std::uint32_t* Row(int y) const { return data_ + static_cast<std::size_t>(y) * stride_; }
    // Words from one row to the next.
    int Stride() const { return stride_; }

    // Logical coordinates: surface = logical + origin.
    TPoint Origin() const { return origin_; }
    void SetOrigin(TPoint origin) { origin_ = origin; }
    // The clip, in logical coordinates.
    TRect Clip() const { return clip_.Offset(-origin_.x, -origin_.y); }
    // Narrows the clip to `logical` (never widens it).
    void IntersectClip(const TRect& logical);
    void ResetClip() { clip_ = Bounds(); }

    void SetPixel(int x, int y, TColor c);
    void FillRect(const TRect& r, TColor c);
    // Copies 0x00RRGGBB pixels with `stride` pixels per row.
    void DrawPixels(int x, int y, int w, int h, const std::uint32_t* src, int stride);
    // Copies pixels given as indices into `palette`, with `stride` per row.
    void DrawIndexed(int x, int y, int w, int h, const std::uint8_t* src, int stride,
                     const TColor* palette);
    // Copies 24-bit RGB pixels with `strideBytes` bytes per row.
    void DrawRgb24(int x, int y, int w, int h, const std::uint8_t* src, int strideBytes);

  private:
    // The part of logical rectangle `r` that may be written, in surface pixels.
    TRect Writable(const TRect& r) const { return r.Offset(origin_.x, origin_.y).Intersect(clip_); }

    // Points `data_` at the surface's own pixels, unless it borrows others.
    void TakeFrom(const Surface& other, bool borrowed);

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::uint32_t* data_ = nullptr; // row 0: pixels_.data() or borrowed
    int stride_ = 0;
    TPoint origin_;
    TRect clip_;
};

// Narrows a surface's clip for one scope; at its end the clip and the origin
// (which the scope's code may move) are put back as they were.
class ClipScope {
  public:
    ClipScope(Surface& s, const TRect& logical) : s_(s), clip_(s.Clip()), origin_(s.Origin()) {
        s.IntersectClip(logical);
    }
    ~ClipScope() {
        s_.SetOrigin(origin_);
        s_.ResetClip();
        s_.IntersectClip(clip_);
    }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

  private:
    Surface& s_;
    TRect clip_;
    TPoint origin_;
};
