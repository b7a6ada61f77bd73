// The replay button and the keyboard: which keys press it, when, and that it
// keeps the focus whatever else is clicked.
#include "platform/drawing/Text.h"
#include "support/Board.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

namespace {

// A board in the middle of a game: stick and goat across, one trip counted.
struct MidGame : Board {
    // Activation has to come before any key: until then the form has no active control, so a key
    // would find no focused button to press.
    MidGame() {
        Form().Activate();
        Play({"batond", "chevred", "Image1"});
    }
    // Asks for the trip count and both stick pictures together, so a replay that reset the count
    // but left the pieces across would not pass. On a fresh board it already holds, which is why
    // the key tests start from a game in progress.
    bool replayed() const { return nbVoyages == 0 && Visible("batond") && !Visible("batona"); }
};

struct KeyCase {
    const char* name;
    // Letters are given as capital character codes, with shift told apart only by the shift state.
    int key;
    TShiftState shift;
    bool releaseToo; // the key is released as well as pressed
    bool presses;
};

TEST(Keyboard, KeysThatPressTheReplayButtonAndKeysThatDoNot) {
    // Enter and R press the button as they go down, while space presses it only on release. Keys
    // that must do nothing are mostly released as well, so that neither half of the stroke can
    // slip through.
    const KeyCase cases[] = {
        {"Enter", vkReturn, {}, false, true},           {"space held", vkSpace, {}, false, false},
        {"space released", vkSpace, {}, true, true},    {"R", 'R', {}, false, true},
        {"shift R", 'R', {.shift = true}, false, true}, {"Alt R", 'R', {.alt = true}, false, true},
        {"Ctrl R", 'R', {.ctrl = true}, true, false},   {"Tab", vkTab, {}, true, false},
        {"Escape", vkEscape, {}, true, false},          {"another letter", 'S', {}, true, false},
        {"an arrow", vkLeft, {}, true, false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each key gets a new game, so a replay caused by one case cannot make the next one pass.
        MidGame b;
        b.Window().KeyPressed(c.key, c.shift);
        if (c.releaseToo) b.Window().KeyReleased(c.key, c.shift);
        EXPECT_EQ(b.replayed(), c.presses);
        // Holds for Tab and the arrow too, which would move the focus in an ordinary dialog.
        EXPECT_EQ(b.Form().ActiveControl(), b.Form().Button1);
    }
}

TEST(Keyboard, EachPressRunsTheReplayOnceAtAnyPointOfAGame) {
    // The three starts are an untouched board, a game lost by crossing at once, and a game won.
    for (const std::vector<std::string>& clicks :
         {std::vector<std::string>{}, std::vector<std::string>{"Image1"}, WinningClicks()}) {
        Board b;
        b.Form().Activate();
        b.Play(clicks);
        int presses = 0;
        // This handler takes the place of the replay, so presses are counted and the board stays
        // at the chosen point of the game.
        b.Form().Button1->OnClick = [&](TObject*) { ++presses; };
        b.Window().KeyPressed(vkReturn, {});
        b.Window().KeyPressed(vkSpace, {});
        b.Window().KeyPressed(vkSpace, {}); // auto-repeat while held
        b.Window().KeyReleased(vkSpace, {});
        b.Window().KeyReleased(vkSpace, {}); // a stray release presses nothing
        b.Window().KeyPressed('R', {.alt = true});
        // One for Enter, one for the first release of space, and one for Alt R.
        EXPECT_EQ(presses, 3);
    }
}

TEST(Keyboard, TheButtonTakesTheFocusOnActivationAndKeepsIt) {
    Board b;
    TForm1& f = b.Form();
    EXPECT_EQ(f.ActiveControl(), nullptr);
    f.Activate();
    EXPECT_EQ(f.ActiveControl(), f.Button1);
    b.Click("batond");
    b.ClickAt(400, 450); // bare window
    b.ClickAt(50, 500);  // the bank
    b.Click("Label6");
    b.Window().KeyPressed(vkTab, {});
    EXPECT_EQ(f.ActiveControl(), f.Button1);
    f.Deactivate();
    f.Activate();
    EXPECT_EQ(f.ActiveControl(), f.Button1);
}

// Deactivating must forget the held space; otherwise the release after the return would count as
// the second half of a press and wipe out the game.
TEST(Keyboard, LosingTheActivationLetsAHeldSpaceGoWithoutAPress) {
    MidGame b;
    b.Window().KeyPressed(vkSpace, {});
    EXPECT_TRUE(b.Form().Button1->Down());
    b.Form().Deactivate();
    b.Form().Activate();
    b.Window().KeyReleased(vkSpace, {});
    EXPECT_FALSE(b.replayed());
}

TEST(Button, LooksDownWhileHeldByTheMouseOverItOrTheSpaceBar) {
    Board b;
    TForm1& f = b.Form();
    f.Activate();
    TButton& button = *f.Button1;
    // The button starts at (8, 8), so this is one pixel in from its corner: the outermost pixel
    // belongs to the default frame once the button has the focus. Each call paints the form
    // afresh.
    const auto innerCorner = [&] { return RenderForm(f).Pixel(9, 9); };
    EXPECT_EQ(innerCorner(), clBtnHighlight);
    b.Window().PointerPressed(TMouseButton::mbLeft, {20, 20});
    EXPECT_TRUE(button.Down());
    EXPECT_EQ(innerCorner(), clBtnShadow);
    // Leaving the button raises it but does not end the press, so coming back with the mouse still
    // held pushes it down again.
    b.Window().PointerMoved({200, 200});
    EXPECT_FALSE(button.Down());
    b.Window().PointerMoved({21, 21});
    EXPECT_TRUE(button.Down());
    b.Window().PointerReleased(TMouseButton::mbLeft, {21, 21});
    EXPECT_FALSE(button.Down());
    b.Window().KeyPressed(vkSpace, {});
    EXPECT_EQ(innerCorner(), clBtnShadow);
    b.Window().KeyReleased(vkSpace, {});
    EXPECT_EQ(innerCorner(), clBtnHighlight);
}

TEST(Button, ShowsTheDefaultFrameAndFocusMarkOnlyWhileFocusedInTheActiveWindow) {
    Board b;
    TForm1& f = b.Form();
    const TRect r = f.Button1->BoundsRect();
    const auto look = [&] {
        const Surface s = RenderForm(f);
        // The corner pixel shows the default frame, and the pixel four further in shows the focus
        // mark.
        return std::make_pair(s.Pixel(r.left, r.top), s.Pixel(r.left + 4, r.top + 4));
    };
    EXPECT_EQ(look(), std::make_pair(clBtnHighlight, clBtnFace)); // no focus yet
    f.Activate();
    // The focus mark is the face colour with its bits inverted.
    EXPECT_EQ(look(), std::make_pair(cl3DDkShadow, clBtnFace ^ 0xFFFFFF));
    f.Deactivate();
    // Deactivation takes away the focus mark, but the dark corner stays.
    EXPECT_EQ(look(), std::make_pair(cl3DDkShadow, clBtnFace));
}

TEST(Button, ShowsItsCaptionWithoutTheAmpersandAndUnderlinesTheAccessKey) {
    EXPECT_EQ(ShownCaption("&Rejouer").text, "Rejouer");
    EXPECT_EQ(ShownCaption("&Rejouer").accessIndex, 0);
    // The index counts characters of the shown text, after the ampersand is taken out. A doubled
    // ampersand shows as one and fills one place, so in "Fish & Chips" the C is at 7.
    EXPECT_EQ(ShownCaption("Voir la &solution").accessIndex, 8);
    EXPECT_EQ(ShownCaption("Fish && &Chips").text, "Fish & Chips");
    EXPECT_EQ(ShownCaption("Fish && &Chips").accessIndex, 7);
    // With no letter after it, an ampersand is ordinary text.
    EXPECT_EQ(ShownCaption("trailing&").text, "trailing&");
    EXPECT_EQ(ShownCaption("none").accessIndex, -1);

    Board b;
    EXPECT_EQ(b.Form().Button1->AccessKey(), 'R');
    // The caption is centred: "Rejouer" is 37 pixels wide, 13 high, in 75 x 25.
    const Surface s = RenderForm(b.Form());
    // This gives x = 8 + 19 = 27 and underline = 8 + 6 + 12 = 26, the last of the text's 13 rows.
    const int x = 8 + (75 - 37) / 2, underline = 8 + (25 - 13) / 2 + 12;
    for (int i = 0; i < TextLineWidth(b.Form().font, "R"); ++i)
        EXPECT_EQ(s.Pixel(x + i, underline), clBlack) << i;
    // Past the R the row is plain face again, so only the access key is underlined.
    EXPECT_EQ(s.Pixel(x + 12, underline), clBtnFace);
}

} // namespace
