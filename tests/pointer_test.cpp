// The pointer over the board: the cursor of the element a click would reach.
#include "support/Board.h"

#include <gtest/gtest.h>

namespace {

struct PointCase {
    const char* what;
    int x, y;
    TCursor before; // at the start of a game
    TCursor after;  // once the game is lost
};

TEST(Pointer, IsTheCursorOfTheElementAClickWouldReach) {
    constexpr TCursor hand = TCursor::crHandPoint, arrow = TCursor::crDefault;
    const PointCase cases[] = {
        {"a piece on the start bank", 50, 220, hand, arrow},
        {"the ferryman", 170, 280, hand, arrow},
        {"the right arrow", 350, 290, hand, arrow},
        {"the question mark", 130, 15, hand, hand},
        {"the replay button", 40, 20, hand, hand},
        {"the bank", 50, 510, arrow, arrow},
        {"the hidden place of a piece in the boat", 260, 220, arrow, arrow},
        {"the trip counter", 15, 50, arrow, arrow},
        {"the bare window", 400, 450, arrow, arrow},
        {"the strip of an element beyond its picture", 93, 200, hand, arrow},
    };
    Board b;
    for (const PointCase& c : cases)
        EXPECT_EQ(b.Form().PointerShapeAt(c.x, c.y), c.before) << c.what;
    b.Click("batelinpd"); // the ferryman's picture takes no click: nothing changes
    b.Click("Image1");    // he rows off alone: every pair is left, the game is lost
    ASSERT_TRUE(b.Visible("Label4"));
    const PointCase afterLoss[] = {
        {"the message over the water", 300, 10, arrow, arrow},
        {"the ferryman across", 580, 300, hand, arrow},
    };
    for (const PointCase& c : cases) {
        if (std::string(c.what) == "the ferryman" || std::string(c.what) == "the right arrow") {
            // Both moved or hid: the boat and the water are there now.
            EXPECT_EQ(b.Form().PointerShapeAt(c.x, c.y), arrow) << c.what;
            continue;
        }
        EXPECT_EQ(b.Form().PointerShapeAt(c.x, c.y), c.after) << c.what;
    }
    for (const PointCase& c : afterLoss)
        EXPECT_EQ(b.Form().PointerShapeAt(c.x, c.y), c.after) << c.what;
}

TEST(Pointer, FollowsTheScrolledViewAndIsTheArrowOverTheScrollBars) {
    Board b;
    b.Form().SetWindowSize(300, 200);
    b.Form().ScrollTo(0, 200);
    EXPECT_EQ(b.Form().PointerShapeAt(50, 220 - 200), TCursor::crHandPoint); // batond
    EXPECT_EQ(b.Form().PointerShapeAt(50, 78), TCursor::crDefault);          // the bank below it
    EXPECT_EQ(b.Form().PointerShapeAt(290, 100), TCursor::crDefault);        // vertical bar
    EXPECT_EQ(b.Form().PointerShapeAt(50, 195), TCursor::crDefault);         // horizontal bar
}

// The window's input door takes device pixels, whatever the screen's density,
// and the pointer takes the shape of what lies under it after each event: a
// click that moves a piece away leaves the arrow where the hand was.
TEST(Pointer, TheWindowsDoorTakesDevicePixelsAndShapesThePointer) {
    for (int density : {1, 2, 3}) {
        SCOPED_TRACE(density);
        Board b;
        HeadlessWindow& w = b.Window();
        w.SetDensity(density);
        const auto device = [density](int x, int y) {
            return TPoint{x * density + density - 1, y * density + density - 1};
        };
        w.PointerMoved(device(400, 450)); // the bare window
        EXPECT_EQ(w.PointerShape(), TCursor::crDefault);
        w.PointerMoved(device(50, 390)); // the goat on the start bank
        EXPECT_EQ(w.PointerShape(), TCursor::crHandPoint);
        w.ClickAt(device(50, 390));
        EXPECT_TRUE(b.Visible("chevrepd")) << "the goat is in the boat";
        EXPECT_EQ(w.PointerShape(), TCursor::crDefault) << "the bank, where the goat was";
    }
}

} // namespace
