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
        EXPECT_EQ(b.Form().CursorAt(c.x, c.y), c.before) << c.what;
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
            EXPECT_EQ(b.Form().CursorAt(c.x, c.y), arrow) << c.what;
            continue;
        }
        EXPECT_EQ(b.Form().CursorAt(c.x, c.y), c.after) << c.what;
    }
    for (const PointCase& c : afterLoss)
        EXPECT_EQ(b.Form().CursorAt(c.x, c.y), c.after) << c.what;
}

TEST(Pointer, FollowsTheScrolledViewAndIsTheArrowOverTheScrollBars) {
    Board b;
    b.Form().SetWindowSize(300, 200);
    b.Form().ScrollTo(0, 200);
    EXPECT_EQ(b.Form().CursorAt(50, 220 - 200), TCursor::crHandPoint); // batond
    EXPECT_EQ(b.Form().CursorAt(50, 78), TCursor::crDefault);          // the bank below it
    EXPECT_EQ(b.Form().CursorAt(290, 100), TCursor::crDefault);        // vertical bar
    EXPECT_EQ(b.Form().CursorAt(50, 195), TCursor::crDefault);         // horizontal bar
}

} // namespace
