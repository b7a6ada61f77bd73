// The main window as painted: outlines, opaque and transparent labels, and
// repaints of only what changed matching a fresh paint. (How pictures sit in
// their elements is board_pictures_test.cpp's.)
#include "platform/drawing/Text.h"
#include "support/Board.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

bool SameSurface(const Surface& a, const Surface& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() && a.Pixels() == b.Pixels();
}

TEST(Paint, BankStripsAndBoatsHaveTheirOutlines) {
    Board b;
    const Surface s = RenderForm(b.Form());
    // Shape3 starts at x -1: no left outline, black on its other three sides.
    EXPECT_EQ(s.Pixel(0, 300), clMaroon);
    EXPECT_EQ(s.Pixel(50, 0), clBlack);
    EXPECT_EQ(s.Pixel(111, 300), clBlack);
    EXPECT_EQ(s.Pixel(50, 528), clBlack);
    EXPECT_EQ(s.Pixel(112, 300), clBlue);
    // Shape4 keeps all four, its right one on the last column.
    EXPECT_EQ(s.Pixel(644, 300), clBlack);
    EXPECT_EQ(s.Pixel(645, 300), clMaroon);
    EXPECT_EQ(s.Pixel(756, 300), clBlack);
    // The boat at the start bank.
    EXPECT_EQ(s.Pixel(135, 74), clBlack);
    EXPECT_EQ(s.Pixel(250, 300), clTeal); // beside the ferryman, where no piece stands yet
}

// Every pixel of an opaque label is a letter or the window's colour, even
// where the label lies over the boat.
void ExpectOpaque(const Surface& s, const TLabel& label, TColor window) {
    ASSERT_TRUE(label.Visible());
    const TRect r = label.BoundsRect();
    int letters = 0;
    for (int y = r.top; y < r.Bottom(); ++y)
        for (int x = r.left; x < r.Right(); ++x) {
            const TColor p = s.Pixel(x, y);
            if (p == label.Font().color)
                ++letters;
            else
                ASSERT_EQ(p, window) << label.Name() << " at " << x << ", " << y;
        }
    EXPECT_GT(letters, 0) << label.Name();
}

TEST(Paint, MessageLabelsAreOpaqueInTheWindowsCurrentColour) {
    Board lost;
    lost.Click("Image1"); // every pair is left alone on the start bank
    const Surface s = RenderForm(lost.Form());
    for (const TLabel* l :
         {lost.Form().Label1, lost.Form().Label2, lost.Form().Label3, lost.Form().Label4})
        ExpectOpaque(s, *l, clBlack);

    Board won;
    won.Play(WinningClicks());
    ExpectOpaque(RenderForm(won.Form()), *won.Form().Label5, clLime);
    // Label1 and Label2 reach over the boat at the start bank.
    EXPECT_TRUE(lost.Form().Label1->BoundsRect().Intersects(lost.Form().Shape1->BoundsRect()));
}

TEST(Paint, TheHigherLossMessageCoversTheTopRowOfTheOneBelow) {
    Board b;
    b.Click("Image1");
    const TForm1& f = b.Form();
    ASSERT_EQ(f.Label4->BoundsRect().Bottom(), f.Label3->Top() + 1);
    // Drawn later, Label4 wins the shared row: the row is what Label4 alone draws.
    Surface alone(757, 529, clBlack);
    DrawText(alone, f.Label4->Left(), f.Label4->Top(), f.Label4->Font(), f.Label4->Caption());
    const Surface s = RenderForm(f);
    const int row = f.Label3->Top();
    for (int x = f.Label3->Left(); x < f.Label3->BoundsRect().Right(); ++x)
        if (f.Label4->BoundsRect().Contains(x, row)) {
            ASSERT_EQ(s.Pixel(x, row), alone.Pixel(x, row)) << x;
        }
}

TEST(Paint, TheTripCountGrowsToTheRightAndRunsIntoTheWordWhenLong) {
    Board b;
    TLabel& count = *b.Form().Label6;
    const TLabel& word = *b.Form().Label7;
    count.SetCaption("1000");
    EXPECT_EQ(count.BoundsRect(), (TRect{13, 45, 24, 13}));
    EXPECT_EQ(word.BoundsRect(), (TRect{33, 45, 35, 13}));
    // Both transparent: the letters of both are drawn, over the bank.
    Surface letters(757, 529, clMaroon);
    DrawText(letters, 13, 45, count.Font(), "1000");
    DrawText(letters, 33, 45, word.Font(), word.Caption());
    const Surface s = RenderForm(b.Form());
    for (int y = 45; y < 58; ++y)
        for (int x = 13; x < 68; ++x)
            ASSERT_EQ(s.Pixel(x, y), letters.Pixel(x, y)) << x << ", " << y;
}

// Repainting only the dirty part after each step must give what a full paint gives.
void ExpectIncrementalRepaintsMatch(Board& b, const std::vector<std::function<void()>>& steps) {
    TForm1& f = b.Form();
    Surface screen(f.WindowWidth(), f.WindowHeight());
    f.PaintTo(screen, screen.Bounds());
    f.ClearDirty();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i]();
        // A resized window starts from fresh pixels, as a backend's would.
        if (screen.Width() != f.WindowWidth() || screen.Height() != f.WindowHeight())
            screen.Resize(f.WindowWidth(), f.WindowHeight());
        f.PaintTo(screen, f.DirtyRect());
        f.ClearDirty();
        ASSERT_TRUE(SameSurface(screen, RenderForm(f))) << "after step " << i;
    }
}

TEST(Paint, RepaintingWhatChangedGivesTheSameAsAFullPaint) {
    Board b;
    b.Form().Activate();
    std::vector<std::function<void()>> steps;
    for (const std::string& name : WinningClicks())
        steps.push_back([&b, name] { b.Click(name); });
    steps.push_back([&b] { b.Form().Label6->SetCaption("12345"); });
    steps.push_back([&b] { b.Form().Label6->SetCaption("1"); }); // shorter: old text repainted
    steps.push_back([&b] { b.Window().KeyPressed(vkSpace, {}); });
    steps.push_back([&b] { b.Window().KeyReleased(vkSpace, {}); });
    steps.push_back([&b] { b.Click("Image1"); });
    steps.push_back([&b] { b.Form().Deactivate(); });
    ExpectIncrementalRepaintsMatch(b, steps);
}

TEST(Paint, RepaintingWhatChangedMatchesInAScrolledWindowToo) {
    Board b;
    b.Form().SetWindowSize(300, 200);
    b.Form().Activate();
    std::vector<std::function<void()>> steps = {
        [&b] { b.Form().ScrollTo(0, 300); },
        [&b] { b.ClickAt(19 + 10, 442 - 300 + 10); }, // choud into the boat
        [&b] { b.Window().WheelTurned(-2); },
        [&b] { b.Form().ScrollTo(100, 0); },
        [&b] { b.Window().KeyPressed('R', {}); },
        [&b] { b.Form().SetWindowSize(500, 600); },
    };
    ExpectIncrementalRepaintsMatch(b, steps);
}

} // namespace
