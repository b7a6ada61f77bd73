// The information window: opened by the main window's question-mark icon,
// hidden by its exit icon, and opening the solution window from its button.
#include "game/Unit2.h"
#include "game/Unit3.h"
#include "game/app.h"
#include "platform/drawing/Text.h"
#include "platform/headless/HeadlessDesktop.h"
#include "platform/toolkit/Application.h"
#include "support/Board.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

class InfoWindow : public ::testing::Test {
  protected:
    // A click on `c` through the door of its form's window.
    void click(TForm& f, TControl& c) {
        for (HeadlessWindow* w : desktop.windows)
            if (&w->Form() == &f) ClickThrough(*w, c);
    }

    // The program's three windows, made as the program makes them; the main
    // window's is returned.
    static HeadlessWindow& CreateForms(TApplication& app, HeadlessDesktop& desktop) {
        CreatePasseriveForms(app);
        return *desktop.windows.front();
    }

    HeadlessDesktop desktop;
    TApplication app{desktop, "passerive"};
    Board board{CreateForms(app, desktop)};
    TForm2& info = *Form2;
    TForm3& solution = *Form3;
};

TEST_F(InfoWindow, QuestionMarkShowsItAndTheExitIconHidesIt) {
    EXPECT_FALSE(info.Visible());
    board.Click("Image3");
    EXPECT_TRUE(info.Visible());
    board.Click("Image3"); // already open: stays open
    EXPECT_TRUE(info.Visible());
    click(info, *info.Image1);
    EXPECT_FALSE(info.Visible());
    board.Click("Image3");
    EXPECT_TRUE(info.Visible());
}

TEST_F(InfoWindow, TheButtonShowsTheSolutionInFrontAndStartsIt) {
    board.Click("Image3");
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
    board.Click("Image3");
    board.Play(WinningClicks());
    EXPECT_EQ(nbVoyages, 7);
    EXPECT_TRUE(board.Visible("Label5"));
    EXPECT_TRUE(info.Visible());
}

// The window as painted: navy, aqua text only inside the labels, which stand
// at their places, Label1 on two lines split at its carriage return, and the
// exit icon drawn through its mask over the navy.
TEST_F(InfoWindow, PaintsTheRulesAtTheirPlaces) {
    Surface screen(info.clientWidth, info.clientHeight, clBlack);
    info.PaintTo(screen, screen.Bounds());

    const struct {
        TLabel* label;
        int left, top;
    } places[] = {{info.Label1, 48, 10},  {info.Label2, 48, 69},  {info.Label3, 48, 54},
                  {info.Label4, 48, 85},  {info.Label5, 48, 100}, {info.Label6, 48, 124},
                  {info.Label7, 48, 139}, {info.Label8, 48, 163}, {info.Label9, 48, 218},
                  {info.Label10, 48, 234}};
    for (const auto& p : places) {
        EXPECT_EQ(p.label->Left(), p.left) << p.label->Name();
        EXPECT_EQ(p.label->Top(), p.top) << p.label->Name();
        EXPECT_EQ(p.label->Height(), p.label == info.Label1 ? 32 : 16) << p.label->Name();
    }
    // The exit icon's arrow and door are cyan themselves.
    const TRect button = info.Button1->BoundsRect(), exitIcon = info.Image1->BoundsRect();
    int strayAqua = 0;
    for (int y = 0; y < screen.Height(); ++y)
        for (int x = 0; x < screen.Width(); ++x) {
            if (button.Contains(x, y) || exitIcon.Contains(x, y) || screen.Pixel(x, y) != clAqua)
                continue;
            bool inLabel = false;
            for (const auto& p : places)
                inLabel = inLabel || p.label->BoundsRect().Contains(x, y);
            strayAqua += !inLabel;
        }
    EXPECT_EQ(strayAqua, 0);

    // Label1: the first line, then "mais ..." on the second, nothing for the
    // carriage return.
    const std::string& text = info.Label1->Caption();
    const auto cr = text.find('\r');
    ASSERT_NE(cr, std::string::npos);
    Surface expected(info.clientWidth, info.clientHeight, clNavy);
    DrawText(expected, 48, 10, info.Label1->Font(), std::string_view(text).substr(0, cr));
    DrawText(expected, 48, 26, info.Label1->Font(), std::string_view(text).substr(cr + 1));
    EXPECT_EQ(text.substr(cr + 1, 5), "mais ");
    const TRect l1 = info.Label1->BoundsRect();
    EXPECT_EQ(l1.width, TextLineWidth(info.Label1->Font(), std::string_view(text).substr(0, cr)));
    int differ = 0;
    for (int y = l1.top; y < l1.Bottom(); ++y)
        for (int x = l1.left; x < l1.Right(); ++x)
            differ += screen.Pixel(x, y) != expected.Pixel(x, y);
    EXPECT_EQ(differ, 0);

    // The exit icon over navy: its transparent pixels show the window.
    Surface icon(32, 32, clNavy);
    if (const TGraphic* g = info.Image1->Picture().Graphic()) g->Draw(icon, 0, 0);
    int iconDiffer = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            iconDiffer += screen.Pixel(4 + x, 218 + y) != icon.Pixel(x, y);
    EXPECT_EQ(iconDiffer, 0);
}

} // namespace
