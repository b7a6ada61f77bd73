// Automatic scrolling of the main window: when scroll bars appear, how the
// mouse and the wheel move the view, and that the whole board stays in reach.
#include "platform/headless/HeadlessDesktop.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/Shape.h"
#include "support/Board.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

namespace {

struct SizeCase {
    int width, height;
    bool horizontal, vertical;
};

TEST(Scrolling, BarsAppearOnlyWhereTheWindowIsSmallerThanTheBoard) {
    const SizeCase cases[] = {
        {757, 529, false, false}, {2000, 1000, false, false}, {756, 600, true, false},
        {900, 528, false, true},  {757, 528, true, true}, // the vertical bar brings up the other
        {773, 528, false, true},  {756, 545, true, false},    {400, 300, true, true},
    };
    for (const SizeCase& c : cases) {
        Board b;
        b.Form().SetWindowSize(c.width, c.height);
        const TForm1& f = b.Form();
        EXPECT_EQ(f.HorzScrollBar().Visible(), c.horizontal) << c.width << 'x' << c.height;
        EXPECT_EQ(f.VertScrollBar().Visible(), c.vertical) << c.width << 'x' << c.height;
        const TRect view = f.ViewRect();
        EXPECT_EQ(view.width, c.width - (c.vertical ? 16 : 0));
        EXPECT_EQ(view.height, c.height - (c.horizontal ? 16 : 0));
        // Scrolled to the far end, the last column and row of the board are the view's last.
        b.Form().ScrollTo(100000, 100000);
        const TPoint end = {c.horizontal ? 757 - view.width : 0,
                            c.vertical ? 529 - view.height : 0};
        EXPECT_EQ(f.ScrollPos(), end);
    }
}

TEST(Scrolling, ALargerWindowShowsTheWindowColourRightAndBelowWithEverythingInPlace) {
    Board b;
    b.Form().SetWindowSize(1000, 700);
    const Surface s = RenderForm(b.Form());
    EXPECT_EQ(s.Pixel(756, 300), clBlack); // Shape4's right outline where it always is
    EXPECT_EQ(s.Pixel(757, 300), clBlue);
    EXPECT_EQ(s.Pixel(999, 699), clBlue);
    EXPECT_EQ(s.Pixel(50, 529), clBlue);
    b.Click("Image1"); // lost: the whole window turns black
    EXPECT_EQ(RenderForm(b.Form()).Pixel(999, 699), clBlack);
}

TEST(Scrolling, ArrowsTrackThumbAndWheelMoveTheView) {
    Board b;
    TForm1& f = b.Form();
    f.SetWindowSize(400, 300); // view 384 x 284, both bars
    const auto press = [&](int x, int y) {
        b.Window().PointerPressed(TMouseButton::mbLeft, {x, y});
        b.Window().PointerReleased(TMouseButton::mbLeft, {x, y});
    };
    press(392, 275); // down arrow of the vertical bar
    EXPECT_EQ(f.ScrollPos(), (TPoint{0, 8}));
    press(392, 5); // up arrow
    press(392, 5); // already at the top: stays
    EXPECT_EQ(f.ScrollPos(), (TPoint{0, 0}));
    press(392, 250);                            // the track below the thumb: a page down
    EXPECT_EQ(f.ScrollPos(), (TPoint{0, 245})); // a page of 284, clamped at 529 - 284
    press(375, 292);                            // right arrow of the horizontal bar
    EXPECT_EQ(f.ScrollPos(), (TPoint{8, 245}));
    b.Window().WheelTurned(1); // away from the player: up three lines
    EXPECT_EQ(f.ScrollPos(), (TPoint{8, 221}));

    // Dragging the thumb of the horizontal bar to the far right, past the end.
    const TScrollBar& bar = f.HorzScrollBar();
    ASSERT_GT(bar.MaxPosition(), 0);
    f.ScrollTo(0, 0);
    b.Window().PointerPressed(TMouseButton::mbLeft,
                              {20, 292}); // on the thumb at the left end of the track
    b.Window().PointerMoved({80, 292});
    const int midway = f.ScrollPos().x;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, bar.MaxPosition());
    b.Window().PointerMoved({1000, 250}); // the pointer may leave the bar while dragging
    b.Window().PointerReleased(TMouseButton::mbLeft, {1000, 250});
    EXPECT_EQ(f.ScrollPos().x, bar.MaxPosition());
    b.Window().PointerMoved({20, 292}); // released: moving no longer drags
    EXPECT_EQ(f.ScrollPos().x, bar.MaxPosition());
}

TEST(Scrolling, EveryElementCanBeBroughtIntoViewAndClickedThroughIt) {
    Board b;
    TForm1& f = b.Form();
    f.SetWindowSize(200, 150);
    const TRect view = f.ViewRect();
    for (TControl* c : f.Controls()) {
        if (!c->Visible() || !c->Enabled() || c->Cursor() != TCursor::crHandPoint) continue;
        SCOPED_TRACE(c->Name());
        const TRect r = c->BoundsRect();
        const int cx = r.left + r.width / 2, cy = r.top + r.height / 2;
        f.ScrollTo(cx - view.width / 2, cy - view.height / 2);
        const TPoint at = {cx - f.ScrollPos().x, cy - f.ScrollPos().y};
        ASSERT_TRUE(view.Contains(at.x, at.y));
        const TPoint p = f.ClientPoint(at.x, at.y);
        EXPECT_EQ(f.ControlAtPoint(p.x, p.y), c);
    }
    // A click through the scrolled view moves the cabbage into the boat.
    f.ScrollTo(0, 400);
    b.ClickAt(19 + 30 - f.ScrollPos().x, 442 + 20 - f.ScrollPos().y);
    EXPECT_TRUE(b.Visible("choupd"));
    EXPECT_FALSE(b.Visible("choud"));
    // The same window point unscrolled is the bank: nothing happens there.
    f.ScrollTo(0, 0);
    b.ClickAt(49, 62);
    EXPECT_TRUE(b.Visible("choupd"));
}

TEST(Scrolling, ThePressOnAScrollBarIsNoClickOnWhatLiesBeneathIt) {
    Board b;
    TForm1& f = b.Form();
    f.SetWindowSize(757, 300); // the vertical bar covers the far bank's right part
    f.ScrollTo(0, 400);
    // Window point (750, 100) is on the bar; client (750, 500) is the far bank.
    b.ClickAt(750, 100);
    EXPECT_EQ(nbVoyages, 0);
    // A press begun on a picture and released over a bar is no click either.
    b.Window().PointerPressed(TMouseButton::mbLeft, {50, 442 + 20 - 400});
    b.Window().PointerReleased(TMouseButton::mbLeft, {750, 442 + 20 - 400});
    EXPECT_TRUE(b.Visible("choud"));
}

TEST(Scrolling, ShrinkingTheRangeOrGrowingTheWindowPullsTheViewBack) {
    Board b;
    TForm1& f = b.Form();
    f.SetWindowSize(300, 200);
    f.ScrollTo(10000, 10000);
    f.SetWindowSize(700, 500);
    EXPECT_EQ(f.ScrollPos(), (TPoint{757 - 684, 529 - 484}));
    f.SetWindowSize(800, 600);
    EXPECT_EQ(f.ScrollPos(), (TPoint{0, 0}));
}

// A small scrolling window with a square beyond its right edge, hidden until
// a timer shows it: the change of range brings up the horizontal bar without
// any pointer over the window.
class FarSquareForm : public TForm {
  public:
    explicit FarSquareForm(TComponent* owner) : TForm(owner) {
        clientWidth = 200;
        clientHeight = 150;
        autoScroll = true;
        SetColor(clBlue);
        square.SetBounds(300, 20, 10, 10);
        square.Hide();
    }
    TShape& square = CreateControl<TShape>("square");
};

TEST(Scrolling, BarsThatATimerBringsUpArePaintedOnTheScreen) {
    HeadlessDesktop desktop;
    TApplication app(desktop, "passerive");
    FarSquareForm* form = nullptr;
    app.CreateForm(form);
    app.Timers().Schedule(100, [&] { form->square.Show(); });
    bool checked = false;
    app.Timers().Schedule(200, [&] {
        ASSERT_TRUE(form->HorzScrollBar().Visible());
        const Surface& screen = desktop.windows.at(0)->Screen();
        EXPECT_EQ(screen.Pixel(100, 150 - 8), RenderForm(*form).Pixel(100, 150 - 8));
        EXPECT_EQ(screen.Pixels(), RenderForm(*form).Pixels()) << "the bar was never painted";
        checked = true;
    });
    desktop.Run(app);
    EXPECT_TRUE(checked);
}

} // namespace
