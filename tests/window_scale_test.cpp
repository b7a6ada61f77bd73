// On a screen of high density a window shows each game pixel of its form as a
// block of n x n device pixels, repaints only the blocks of what changed, and
// maps device points back to the game pixels they lie in.
#include "platform/toolkit/WindowScale.h"
#include "support/Board.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(WindowScale, ShowsEachGamePixelAsABlockAndRepaintsOnlyTheChangedBlocks) {
    Board b;
    TForm& form = b.Form();
    const int w = form.clientWidth, h = form.clientHeight;
    Surface game(w, h);
    form.PaintTo(game, game.Bounds());
    for (const int n : {2, 3}) {
        SCOPED_TRACE(n);
        // A window one device pixel short of whole blocks (as a maximised one
        // may be), over rows longer than it is wide.
        const int dw = w * n - 1, dh = h * n - 1, stride = dw + 2;
        constexpr std::uint32_t Guard = 0xDEADBEEF;
        std::vector<std::uint32_t> buffer(static_cast<std::size_t>(stride) * dh + 1, Guard);
        Surface device(buffer.data(), dw, dh, stride);
        WindowScale scale;
        scale.SetFactor(n);
        form.InvalidateAll();
        EXPECT_EQ(scale.Repaint(form, device).Bounds(), device.Bounds());
        int wrong = 0, guards = 0;
        for (int y = 0; y < dh; ++y) {
            for (int x = 0; x < dw; ++x)
                wrong += device.Pixel(x, y) != game.Pixel(x / n, y / n);
            guards += buffer[static_cast<std::size_t>(y) * stride + dw] == Guard;
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(guards, dh);
        EXPECT_EQ(buffer.back(), Guard);

        form.Invalidate({10, 20, 5, 7});
        const TRegion changed = scale.Repaint(form, device);
        ASSERT_EQ(changed.Rects().size(), 1u);
        EXPECT_EQ(changed.Rects()[0], (TRect{10 * n, 20 * n, 5 * n, 7 * n}));
    }
}

TEST(WindowScale, MapsDevicePixelsToTheGamePixelsTheyLieIn) {
    struct Case {
        int n, device, game, length;
    };
    // Coordinates round down, left of the screen too; lengths up, so that a
    // window of part blocks is covered whole.
    for (const Case& c : {Case{1, 757, 757, 757}, Case{2, 0, 0, 0}, Case{2, 1, 0, 1},
                          Case{2, 1514, 757, 757}, Case{2, 1515, 757, 758}, Case{2, -1, -1, 0},
                          Case{2, -2, -1, 0}, Case{2, -3, -2, 0}, Case{3, 8, 2, 3}}) {
        SCOPED_TRACE(testing::Message() << c.n << " " << c.device);
        WindowScale scale;
        scale.SetFactor(c.n);
        EXPECT_EQ(scale.ToGame(c.device), c.game);
        if (c.device >= 0) {
            EXPECT_EQ(scale.GameLength(c.device), c.length);
        }
    }
}

} // namespace
