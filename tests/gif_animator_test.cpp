// The animated-GIF control on its own: its two properties, frame delays, what
// a step does and does not do, and painting.
#include "platform/drawing/Surface.h"
#include "platform/headless/HeadlessDesktop.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/RxGIFAnimator.h"
#include "support/SolidAnimation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Animator : public ::testing::Test {
  protected:
    Animator() {
        form.clientWidth = 40;
        form.clientHeight = 20;
        form.SetColor(clFuchsia);
        animator.SetBounds(3, 2, 1, 1);
    }
    void load(std::vector<int> delaysCs) {
        animator.SetImage(SolidAnimation(delaysCs));
        form.ClearDirty();
    }

    // A bare form, the application's main window, never shown.
    TForm& CreateBareForm() {
        app.CreateForm(created);
        return *created;
    }

    THeadlessDesktop desktop;
    TForm* created = nullptr;
    TApplication app{desktop, "passerive"};
    TForm& form = CreateBareForm();
    TRxGIFAnimator& animator = form.CreateControl<TRxGIFAnimator>("RxGIFAnimator1");
};

TEST_F(Animator, TakesTheSizeOfItsAnimation) {
    load({100, 100});
    EXPECT_EQ(animator.BoundsRect(), (TRect{3, 2, 20, 10}));
}

TEST_F(Animator, FrameIndexIgnoresTheCurrentNegativeAndTooLargeValues) {
    load(SolutionDelaysCs());
    animator.SetFrameIndex(3);
    form.ClearDirty();
    for (int ignored : {3, -1, 13, 1000}) {
        animator.SetFrameIndex(ignored);
        EXPECT_EQ(animator.FrameIndex(), 3) << ignored;
        EXPECT_TRUE(form.DirtyRect().IsEmpty()) << ignored;
    }
    animator.SetFrameIndex(12);
    EXPECT_EQ(animator.FrameIndex(), 12);
    EXPECT_EQ(animator.NextDelayMs(), 2000);
    EXPECT_EQ(form.DirtyRect(), animator.BoundsRect());
}

TEST_F(Animator, AnimateToItsOwnValueDoesNothing) {
    load(SolutionDelaysCs());
    int starts = 0, stops = 0;
    animator.OnStart = [&](TObject*) { ++starts; };
    animator.OnStop = [&](TObject*) { ++stops; };
    animator.SetAnimate(false);
    EXPECT_FALSE(app.NextDueMs());
    animator.SetAnimate(true);
    desktop.RunUntil(500);
    animator.SetAnimate(true); // must not begin a new wait
    desktop.RunUntil(1000);
    EXPECT_EQ(animator.FrameIndex(), 1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stops, 0);
}

TEST_F(Animator, ANewIndexSetsTheNextWaitNotTheRunningOne) {
    load(SolutionDelaysCs());
    animator.SetAnimate(true);
    desktop.RunUntil(300);
    animator.SetFrameIndex(12); // 2 s, but only from the next wait on
    desktop.RunUntil(999);
    EXPECT_EQ(animator.FrameIndex(), 12);
    desktop.RunUntil(1000);
    EXPECT_EQ(animator.FrameIndex(), 0);
    desktop.RunUntil(1999);
    EXPECT_EQ(animator.FrameIndex(), 0);
    desktop.RunUntil(2000);
    EXPECT_EQ(animator.FrameIndex(), 1);
}

TEST_F(Animator, DelaysAreTenTimesTheStoredValueWithinLimits) {
    struct Case {
        int storedCs, delayMs;
    };
    for (const Case c : {Case{0, 50},
                         {4, 50},
                         {5, 50},
                         {6, 60},
                         {100, 1000},
                         {200, 2000},
                         {1000, 10000},
                         {1001, 10000},
                         {65535, 10000}}) {
        load({c.storedCs, 100});
        EXPECT_EQ(animator.FrameDelayMs(0), c.delayMs) << c.storedCs;
        EXPECT_EQ(animator.NextDelayMs(), c.delayMs) << c.storedCs;
    }
}

TEST_F(Animator, WithFewerThanTwoFramesTheClockNeverRuns) {
    for (const std::vector<int>& delays : {std::vector<int>{}, std::vector<int>{100}}) {
        load(delays);
        EXPECT_EQ(animator.FrameDelayMs(0), 0);
        animator.SetAnimate(true);
        EXPECT_FALSE(app.NextDueMs()) << delays.size();
        desktop.RunUntil(desktop.ManualTime().NowMs() + 20000);
        EXPECT_EQ(animator.FrameIndex(), 0);
        animator.SetAnimate(false);
    }
}

TEST_F(Animator, AStepDoesNothingWhenHiddenOrWithoutAWindowButTheClockGoesOn) {
    load({100, 100, 100});
    animator.SetAnimate(true);
    animator.Hide();
    desktop.RunUntil(2500);
    EXPECT_EQ(animator.FrameIndex(), 0);
    animator.Show();
    form.SetHost(nullptr, &app.Timers()); // the window goes, the timers stay
    desktop.RunUntil(3500);
    EXPECT_EQ(animator.FrameIndex(), 0);
    form.SetHost(&app, &app.Timers());
    // The waits kept their rhythm: the next step is at 4000.
    desktop.RunUntil(3999);
    EXPECT_EQ(animator.FrameIndex(), 0);
    desktop.RunUntil(4000);
    EXPECT_EQ(animator.FrameIndex(), 1);
}

TEST_F(Animator, LoopsAndStopsOnFrameZeroWithoutLoop) {
    load({100, 100, 100});
    animator.SetAnimate(true);
    desktop.RunUntil(3000);
    EXPECT_EQ(animator.FrameIndex(), 0);
    animator.SetLoop(false);
    desktop.RunUntil(6000);
    EXPECT_EQ(animator.FrameIndex(), 0);
    EXPECT_FALSE(animator.Animate());
    EXPECT_FALSE(app.NextDueMs());
}

TEST_F(Animator, EachStepRepaintsItsAreaWithTheNextComposedFrame) {
    load({100, 100, 100});
    animator.SetAnimate(true);
    Surface s(40, 20, clBlack);
    form.PaintTo(s, animator.BoundsRect());
    form.ClearDirty();
    for (int k : {1, 2, 0}) {
        desktop.RunUntil(desktop.ManualTime().NowMs() + 1000);
        ASSERT_EQ(animator.FrameIndex(), k);
        // Only the new frame's rectangle is painted again; frame 0 covers all.
        EXPECT_EQ(form.DirtyRect(), k == 0 ? animator.BoundsRect() : SolidRect(k).Offset(3, 2));
        form.PaintTo(s, form.DirtyRect());
        form.ClearDirty();
        Surface expected(40, 20, clBlack);
        expected.FillRect({3, 2, 20, 10}, SolidColour(0));
        for (int j = 1; j <= k; ++j)
            expected.FillRect(SolidRect(j).Offset(3, 2), SolidColour(j));
        EXPECT_EQ(s.Pixels(), expected.Pixels()) << "frame " << k;
    }
}

} // namespace
