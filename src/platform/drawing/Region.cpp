// Adding to a region and clipping it.
#include "platform/drawing/Region.h"

#include <algorithm>

namespace {

// Clipping to `outer` must leave `inner` unchanged, so equal rectangles hold each other.
bool Holds(const TRect& outer, const TRect& inner) {
    return outer.Intersect(inner) == inner;
}

} // namespace

void TRegion::Add(const TRect& r) {
    if (r.IsEmpty()) return;
    const auto held = Rects();
    if (std::any_of(held.begin(), held.end(), [&](const TRect& h) { return Holds(h, r); })) return;
    // Those that the new one holds go.
    const auto end = std::remove_if(rects_.begin(), rects_.begin() + static_cast<long>(count_),
                                    [&](const TRect& h) { return Holds(r, h); });
    count_ = static_cast<std::size_t>(end - rects_.begin());
    bounds_ = bounds_.Union(r);
    // The bounds already include `r`, so with 64 rectangles still held a 65th is not stored: the
    // bounding rectangle replaces them all.
    if (count_ == MaxRects) {
        rects_[0] = bounds_;
        count_ = 1;
    } else {
        rects_[count_++] = r;
    }
}

TRegion TRegion::Intersect(const TRect& clip) const {
    TRegion out;
    // Add drops the pieces outside `clip` and builds tighter bounds from those that remain.
    for (const TRect& r : Rects())
        out.Add(r.Intersect(clip));
    return out;
}
