// A region of pixels held as a short list of rectangles: what a window must
// paint again. The rectangles may overlap; past a few dozen the region becomes
// its bounding rectangle, which costs some pixels but keeps every step cheap.
// It holds its rectangles in itself: making and clipping one allocates
// nothing.
#pragma once
#include "platform/drawing/Rect.h"

#include <array>
#include <cstddef>
#include <span>

class TRegion {
  public:
    static constexpr std::size_t MaxRects = 64;

    TRegion() = default;
    TRegion(const TRect& r) { Add(r); } // NOLINT: a rectangle is a region

    // Adds `r`; an empty one adds nothing, and one inside a rectangle already
    // held adds nothing either.
    void Add(const TRect& r);
    void Clear() {
        count_ = 0;
        bounds_ = {};
    }

    bool IsEmpty() const { return count_ == 0; }
    std::span<const TRect> Rects() const { return {rects_.data(), count_}; }
    // The smallest rectangle holding the whole region.
    TRect Bounds() const { return bounds_; }
    // The part of the region inside `clip`.
    TRegion Intersect(const TRect& clip) const;

  private:
    std::array<TRect, MaxRects> rects_;
    std::size_t count_ = 0;
    TRect bounds_;
};
