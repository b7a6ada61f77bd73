// A surface over pixels owned elsewhere (a window's own buffer, whose rows may
// be longer than the window is wide) paints exactly what a surface of its own
// paints, never past its rows, and keeps pointing at them when moved or copied.
#include "platform/drawing/Surface.h"
#include "support/Board.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Surface, PaintsIntoBorrowedRowsAsIntoItsOwn) {
    Board b;
    const int w = b.Form().clientWidth, h = b.Form().clientHeight, stride = w + 3;
    constexpr std::uint32_t Guard = 0xDEADBEEF;
    std::vector<std::uint32_t> buffer(static_cast<std::size_t>(stride) * h + 1, Guard);

    Surface own(w, h);
    b.Form().PaintTo(own, own.Bounds());
    Surface borrowed(buffer.data(), w, h, stride);
    ASSERT_TRUE(borrowed.Borrowed());
    // Moved and copied, it still paints into the same buffer.
    Surface moved = std::move(borrowed);
    Surface copy = moved;
    b.Form().PaintTo(copy, {0, 0, w, h / 2});
    b.Form().PaintTo(moved, {0, h / 2, w, h - h / 2});

    int wrong = 0, guards = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            wrong += buffer[static_cast<std::size_t>(y) * stride + x] != own.Pixel(x, y);
        for (int x = w; x < stride; ++x)
            guards += buffer[static_cast<std::size_t>(y) * stride + x] == Guard;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(guards, 3 * h);
    EXPECT_EQ(buffer.back(), Guard);

    // A copy of a surface with pixels of its own has its own too.
    Surface ownCopy = own;
    ownCopy.FillRect(ownCopy.Bounds(), clRed);
    EXPECT_NE(own.Pixel(0, 0), clRed);
    EXPECT_FALSE(ownCopy.Borrowed());
}

} // namespace
