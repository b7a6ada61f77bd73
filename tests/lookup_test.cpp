// Finding elements by name and delivering clicks to them.
#include "support/Board.h"

#include <gtest/gtest.h>

namespace {

TEST(FindComponent, FoldsOnlyTheLettersAToZ) {
    Board b;
    TForm1& f = b.Form();
    EXPECT_EQ(f.FindComponent("CHEVREPD"), f.chevrepd);
    EXPECT_EQ(f.FindComponent("label3"), f.Label3);
    EXPECT_EQ(f.FindComponent("LABEL3"), f.Label3);
    // A name must match over its whole length: neither a beginning of it nor the name with a
    // trailing space will do.
    EXPECT_EQ(f.FindComponent("chevre"), nullptr);
    EXPECT_EQ(f.FindComponent("chevrepd "), nullptr);
    EXPECT_EQ(f.FindComponent(""), nullptr);
    // An accented capital is not the capital of its unaccented letter.
    EXPECT_EQ(f.FindComponent("ch\xC8vrepd"), nullptr);
    // The explicit length of 9 keeps the zero byte in the view, so a comparison that stopped at a
    // terminator would wrongly find chevrepd here.
    EXPECT_EQ(f.FindComponent(std::string_view("chevrepd\0", 9)), nullptr);
}

TEST(FindComponent, AccentedLettersMatchOnlyThemselves) {
    TForm f;
    f.CreateControl<TLabel>("\xE9t\xE9");
    f.CreateControl<TLabel>("\xC9T\xC9");
    EXPECT_EQ(f.FindComponent("\xC9T\xC9"), f.Controls()[1]);
    // Only the plain T is folded, which leads to the first label. The mixed name on the next line
    // matches neither, since its first byte fits one label and its last byte the other.
    EXPECT_EQ(f.FindComponent("\xE9T\xE9"), f.Controls()[0]);
    EXPECT_EQ(f.FindComponent("\xC9t\xE9"), nullptr);
}

TEST(FindComponent, GivesTheFirstMatchInCreationOrder) {
    TForm f;
    f.CreateControl<TLabel>("Twin");
    f.CreateControl<TLabel>("TWIN");
    // The search spells the name like neither label, so both match equally and creation order
    // decides.
    EXPECT_EQ(f.FindComponent("twin"), f.Controls()[0]);
}

// Joins each stem to each suffix, so a misspelt part, or a control missing from the form, shows up
// here as a null result.
TEST(FindComponent, EveryDerivedNameExists) {
    Board b;
    for (std::string_view stem : PieceOrder)
        for (const char* suffix : PlaceSuffixes)
            EXPECT_NE(b.Form().FindComponent(std::string(stem) + suffix), nullptr);
}

TEST(ClickDelivery, AHiddenPictureFallsThroughToTheShapeBeneath) {
    Board b;
    // batonpd is hidden at start and lies in the boat Shape1, which has no handler.
    b.Click("batonpd");
    EXPECT_FALSE(b.Visible("batonpd"));
    // The hidden picture is skipped when the point is looked up, so the boat receives the click
    // and no piece moves.
    EXPECT_EQ(b.Form().ControlAtPoint(266, 228), b.Form().Shape1);
    EXPECT_EQ(placesD, 0);
}

TEST(ClickDelivery, ADisabledPictureTakesNoClick) {
    Board b;
    b.Form().chevred->SetEnabled(false);
    b.Click("chevred");
    EXPECT_TRUE(b.Visible("chevred"));
    // Disabling takes the picture out of the lookup as well: the point now belongs to the bank
    // strip behind it.
    EXPECT_EQ(b.Form().ControlAtPoint(50, 390), b.Form().Shape3);
}

TEST(ClickDelivery, ADoubleClickMakesOneMove) {
    Board b;
    TForm1& f = b.Form();
    b.Window().PointerPressed(TMouseButton::mbLeft, {50, 390});
    b.Window().PointerReleased(TMouseButton::mbLeft, {50, 390});
    // The second press lands on the goat in the boat: a double-click, no click.
    const TRect r = f.chevrepd->BoundsRect();
    // The final argument marks the press as a double-click. Taken as a plain click on the goat in
    // the boat, it would undo the move just made.
    b.Window().PointerPressed(TMouseButton::mbLeft, {r.left + 10, r.top + 10}, true);
    b.Window().PointerReleased(TMouseButton::mbLeft, {r.left + 10, r.top + 10});
    EXPECT_TRUE(f.chevrepd->Visible());
    EXPECT_EQ(placesD, 1);
}

// Tries a release on another element, a complete click with the right button, and a press on the
// bare form released on the goat. None may move a piece.
TEST(ClickDelivery, NeedsPressAndReleaseOnTheSameElement) {
    Board b;
    TForm1& f = b.Form();
    b.Window().PointerPressed(TMouseButton::mbLeft, {50, 390});  // on the goat
    b.Window().PointerReleased(TMouseButton::mbLeft, {50, 310}); // released on the wolf
    EXPECT_TRUE(f.chevred->Visible() && f.loupd->Visible());
    b.Window().PointerPressed(TMouseButton::mbRight, {50, 390});
    b.Window().PointerReleased(TMouseButton::mbRight, {50, 390});
    EXPECT_TRUE(f.chevred->Visible());
    b.Window().PointerPressed(TMouseButton::mbLeft, {400, 20}); // the bare river
    b.Window().PointerReleased(TMouseButton::mbLeft, {50, 390});
    EXPECT_TRUE(f.chevred->Visible());
}

TEST(ClickDelivery, SettingAFlagToItsValueRepaintsNothing) {
    Board b;
    TForm1& f = b.Form();
    // Starts from an empty dirty area, so whatever is found below comes from the four calls that
    // follow.
    f.ClearDirty();
    f.batond->Show();
    f.Label1->Hide();
    f.SetColor(clBlue);
    f.Label6->SetCaption("0");
    EXPECT_TRUE(f.DirtyRect().IsEmpty());
    // A real change, to prove that the empty area above was not just tracking that had stopped
    // working. It dirties exactly the picture's own bounds.
    f.batond->Hide();
    EXPECT_EQ(f.DirtyRect(), f.batond->BoundsRect());
}

} // namespace
