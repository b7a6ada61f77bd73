// The information window: opened by the main window's question-mark icon,
// hidden by its exit icon, and opening the solution window from its button.
#include "game/Unit2.h"
#include "game/Unit3.h"
#include "support/Board.h"
#include "support/Windows.h"

#include <gtest/gtest.h>

namespace {

class InfoWindow : public ::testing::Test {
  protected:
    InfoWindow() {
        Form2 = &info;
        Form3 = &solution;
    }
    ~InfoWindow() override {
        Form2 = nullptr;
        Form3 = nullptr;
    }
    static void click(TForm& f, TControl& c) {
        const TRect& r = c.BoundsRect();
        f.MouseDown(TMouseButton::mbLeft, r.left + r.width / 2, r.top + r.height / 2);
        f.MouseUp(TMouseButton::mbLeft, r.left + r.width / 2, r.top + r.height / 2);
    }

    Board board;
    TForm2 info{nullptr};
    TForm3 solution{nullptr};
    MemoryWindow infoWindow{info}, solutionWindow{solution};
};

TEST_F(InfoWindow, QuestionMarkShowsItAndTheExitIconHidesIt) {
    EXPECT_FALSE(info.Visible());
    board.click("Image3");
    EXPECT_TRUE(info.Visible());
    board.click("Image3"); // already open: stays open
    EXPECT_TRUE(info.Visible());
    click(info, *info.Image1);
    EXPECT_FALSE(info.Visible());
    board.click("Image3");
    EXPECT_TRUE(info.Visible());
}

TEST_F(InfoWindow, TheButtonShowsTheSolutionInFrontAndStartsIt) {
    board.click("Image3");
    click(info, *info.Button1);
    EXPECT_TRUE(solution.Visible());
    EXPECT_TRUE(solution.Active());
    EXPECT_TRUE(solution.RxGIFAnimator1->Animate());
    EXPECT_TRUE(info.Visible());
    click(solution, *solution.Image1);
    EXPECT_FALSE(solution.Visible());
    EXPECT_TRUE(info.Visible());
}

TEST_F(InfoWindow, TheGameGoesOnWhileItIsOpen) {
    board.click("Image3");
    board.play(WinningClicks());
    EXPECT_EQ(nbVoyages, 7);
    EXPECT_TRUE(board.visible("Label5"));
    EXPECT_TRUE(info.Visible());
}

} // namespace
