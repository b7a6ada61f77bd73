// Points and rectangles in pixels. A rectangle holds the pixels from (left, top)
// up to but not including (left + width, top + height).
#pragma once
#include <algorithm>

struct TPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int Right() const { return left + width; }
    constexpr int Bottom() const { return top + height; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(int x, int y) const {
        return x >= left && x < Right() && y >= top && y < Bottom();
    }
    constexpr TRect Offset(int dx, int dy) const { return {left + dx, top + dy, width, height}; }
    // The rectangle shrunk by `n` pixels on every side.
    constexpr TRect Inset(int n) const {
        return {left + n, top + n, width - 2 * n, height - 2 * n};
    }
    constexpr TRect Intersect(const TRect& o) const {
        const int l = std::max(left, o.left), t = std::max(top, o.top);
        const int r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
        return (r > l && b > t) ? TRect{l, t, r - l, b - t} : TRect{};
    }
    constexpr bool Intersects(const TRect& o) const { return !Intersect(o).IsEmpty(); }
    // The smallest rectangle holding both; an empty rectangle adds nothing.
    constexpr TRect Union(const TRect& o) const {
        if (IsEmpty()) return o;
        if (o.IsEmpty()) return *this;
        const int l = std::min(left, o.left), t = std::min(top, o.top);
        const int r = std::max(Right(), o.Right()), b = std::max(Bottom(), o.Bottom());
        return {l, t, r - l, b - t};
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};
