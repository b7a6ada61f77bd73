// The solution window's playback as the player sees it: when each frame comes,
// what the exit icon, the title bar's close and switching windows do to it.
#include "game/Unit1.h"
#include "game/Unit2.h"
#include "game/Unit3.h"
#include "game/app.h"
#include "platform/headless/HeadlessDesktop.h"
#include "platform/pictures/GifComposer.h"
#include "platform/toolkit/Application.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using Steps = std::vector<std::pair<std::int64_t, int>>; // (time in ms, new frame)

class SolutionWindow : public ::testing::Test {
  protected:
    SolutionWindow() {
        animator().OnFrameChanged = [this](TObject*) {
            steps.emplace_back(desktop.ManualTime().NowMs(), animator().FrameIndex());
        };
    }

    TRxGIFAnimator& animator() { return *form.RxGIFAnimator1; }
    void clickExitIcon() { form.Image1->Click(); }
    // The title bar's close button: the window is hidden and no handler runs.
    void closeFromTitleBar() { desktop.windows.at(1)->CloseRequested(); }
    // The steps logged from `from` ms on.
    Steps stepsFrom(std::int64_t from) const {
        Steps out;
        for (const auto& s : steps)
            if (s.first >= from) out.push_back(s);
        return out;
    }

    // An empty main window, then the solution window, which thereby is a
    // secondary one.
    TForm3& CreateForms() {
        app.CreateForm(mainForm);
        app.CreateForm(Form3);
        return *Form3;
    }

    HeadlessDesktop desktop;
    TForm* mainForm = nullptr;
    TApplication app{desktop, "passerive"};
    TForm3& form = CreateForms();
    Steps steps;
};

TEST_F(SolutionWindow, FirstShowingPlaysACycleOfFourteenSeconds) {
    form.Show();
    EXPECT_TRUE(animator().Animate());
    desktop.RunUntil(app, 15000);
    Steps expected;
    for (int k = 1; k <= 12; ++k)
        expected.emplace_back(1000 * k, k);
    expected.emplace_back(14000, 0);
    expected.emplace_back(15000, 1);
    EXPECT_EQ(steps, expected);
}

TEST_F(SolutionWindow, ExitOnFrameFiveThenReopeningLaterStartsOverAtOnce) {
    form.Show();
    desktop.RunUntil(app, 5500);
    clickExitIcon();
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(animator().Animate());
    EXPECT_EQ(animator().FrameIndex(), 12);
    desktop.RunUntil(app, 15500);
    EXPECT_EQ(stepsFrom(5001), (Steps{{5500, 12}}));
    form.Show();
    desktop.RunUntil(app, 17500);
    EXPECT_EQ(stepsFrom(5501), (Steps{{15500, 0}, {16500, 1}, {17500, 2}}));
}

TEST_F(SolutionWindow, ExitOnFrameTwelveChangesNoFrame) {
    form.Show();
    desktop.RunUntil(app, 12500);
    clickExitIcon();
    EXPECT_EQ(stepsFrom(12001), Steps{});
    // A short absence: frame 12 keeps its two seconds.
    desktop.RunUntil(app, 13000);
    form.Show();
    desktop.RunUntil(app, 15000);
    EXPECT_EQ(stepsFrom(12001), (Steps{{14000, 0}, {15000, 1}}));
}

TEST_F(SolutionWindow, ShortAbsenceKeepsTheLastFrameUntilTheRunningWaitEnds) {
    form.Show();
    desktop.RunUntil(app, 4200); // 0.2 s after the step to frame 4
    clickExitIcon();
    desktop.RunUntil(app, 4500);
    form.Show();
    desktop.RunUntil(app, 4999);
    EXPECT_EQ(animator().FrameIndex(), 12);
    desktop.RunUntil(app, 6000);
    EXPECT_EQ(stepsFrom(4001), (Steps{{4200, 12}, {5000, 0}, {6000, 1}}));
}

TEST_F(SolutionWindow, CloseFromTheTitleBarLetsTheAnimationGoOn) {
    form.Show();
    desktop.RunUntil(app, 3500);
    closeFromTitleBar();
    EXPECT_TRUE(animator().Animate());
    desktop.RunUntil(app, 10500);
    EXPECT_EQ(animator().FrameIndex(), 10);
    form.Show();
    desktop.RunUntil(app, 11000);
    EXPECT_EQ(stepsFrom(10001), (Steps{{11000, 11}}));
}

TEST_F(SolutionWindow, SwitchingWindowsNeitherRestartsNorPauses) {
    form.Show();
    desktop.RunUntil(app, 2500);
    form.Deactivate();
    desktop.RunUntil(app, 2700);
    form.Activate();
    form.Show(); // the information window's button while it plays
    desktop.RunUntil(app, 4000);
    EXPECT_EQ(stepsFrom(2001), (Steps{{3000, 3}, {4000, 4}}));
}

TEST_F(SolutionWindow, AClickOnTheAnimationDoesNothing) {
    form.Show();
    desktop.RunUntil(app, 1500);
    const TRect r = animator().BoundsRect();
    desktop.windows.at(1)->ClickAt({r.left + 400, r.top + 300});
    EXPECT_TRUE(form.Visible());
    EXPECT_TRUE(animator().Animate());
    EXPECT_EQ(animator().FrameIndex(), 1);
}

// After each step the window shows frame k's composed picture from x = 1,
// the window colour in the column and row around it, and the heading and the
// exit icon drawn again on top.
TEST_F(SolutionWindow, EveryStepShowsTheComposedFrameUnderTheHeadingAndTheIcon) {
    form.Show();
    Surface screen(form.clientWidth, form.clientHeight, clBlack);
    form.PaintTo(screen, screen.Bounds());
    form.ClearDirty();
    const TGIFImage& gif = animator().Image();
    ASSERT_EQ(gif.FrameCount(), 13);
    GifComposer expected(gif); // a player of its own, to hold the window to
    Surface icon(32, 32, clBtnFace);
    if (const TGraphic* g = form.Image1->Picture().Graphic()) g->Draw(icon, 0, 0);
    const TRect heading = form.Label1->BoundsRect();
    const TRect exit = form.Image1->BoundsRect();
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0}) {
        desktop.RunUntil(app, desktop.ManualTime().NowMs() + animator().NextDelayMs());
        ASSERT_EQ(animator().FrameIndex(), k);
        // Only what the step changed is painted again over the last picture.
        ASSERT_TRUE(animator().BoundsRect().Intersects(form.DirtyRect()));
        form.PaintTo(screen, form.DirtyRect());
        form.ClearDirty();
        const auto& picture = expected.FramePicture(k);
        int wrong = 0, headingPixels = 0;
        for (int y = 0; y < screen.Height(); ++y)
            for (int x = 0; x < screen.Width(); ++x) {
                const TColor got = screen.Pixel(x, y);
                if (exit.Contains(x, y)) {
                    if (form.Image1->Picture().Graphic() &&
                        got != icon.Pixel(x - exit.left, y - exit.top))
                        ++wrong;
                } else if (heading.Contains(x, y) && got == clFuchsia) {
                    ++headingPixels;
                } else if (x == 0 || y == 500) {
                    wrong += got != clBtnFace;
                } else {
                    wrong += got != picture[static_cast<std::size_t>(y) * 757 + (x - 1)];
                }
            }
        EXPECT_EQ(wrong, 0) << "frame " << k;
        EXPECT_GT(headingPixels, 100) << "frame " << k;
    }
}

// In the program: the information window's button opens the solution window,
// which plays on the application's timers, and ending the program stops them.
TEST(SolutionWindowInTheProgram, PlaysOnTheApplicationsClockUntilTheProgramEnds) {
    HeadlessDesktop desktop;
    TApplication app(desktop, "passerive");
    CreatePasseriveForms(app);
    desktop.Post([] {
        Form1->Image3->Click();
        Form2->Button1->Click();
    });
    int frameAt5500 = -1;
    app.Timers().Schedule(5500, [&] {
        frameAt5500 = Form3->RxGIFAnimator1->FrameIndex();
        desktop.windows[0]->CloseRequested();
    });
    EXPECT_EQ(desktop.Run(app), 0);
    EXPECT_EQ(frameAt5500, 5);
    EXPECT_FALSE(app.Timers().NextDueMs().has_value());
}

} // namespace
