// A long seeded random play: clicks anywhere on the board and on the replay
// button, with the board's invariants checked after every single click.
#include "support/Board.h"

#include <gtest/gtest.h>

#include <random>

namespace {

int CountVisible(const Board& b, const char* suffix) {
    int n = 0;
    for (std::string_view stem : PieceOrder)
        n += b.Visible(std::string(stem) + suffix);
    return n;
}

bool GameOver(const Board& b) {
    for (const char* l : LossMessages)
        if (b.Visible(l)) return true;
    return b.Visible(WinMessage);
}

// What holds whether the game is over or not: each piece stands in exactly one
// of its four places; the ferryman is on exactly one side; the seat counters
// count the pieces aboard on each side, at most two, and only on one side; the
// crossing counter shows nbVoyages with "voyage" agreeing in number.
void CheckAlwaysTrue(const Board& b, int clickNo) {
    SCOPED_TRACE("click " + std::to_string(clickNo));
    for (std::string_view stem : PieceOrder) {
        int shown = 0;
        for (const char* suffix : PlaceSuffixes)
            shown += b.Visible(std::string(stem) + suffix);
        ASSERT_EQ(shown, 1) << stem;
    }
    ASSERT_NE(b.Visible("batelinpd"), b.Visible("batelinpr"));
    ASSERT_EQ(placesD, CountVisible(b, "pd"));
    ASSERT_EQ(placesR, CountVisible(b, "pr"));
    ASSERT_LE(placesD, 2);
    ASSERT_LE(placesR, 2);
    ASSERT_TRUE(placesD == 0 || placesR == 0);
    ASSERT_EQ(b.Form().Label6->Caption(), std::to_string(nbVoyages));
    ASSERT_EQ(b.Form().Label7->Caption(), nbVoyages <= 1 ? "voyage" : "voyages");
}

void CheckInPlay(const Board& b) {
    const bool atStart = b.Visible("batelinpd");
    ASSERT_EQ(b.Visible("Shape1"), atStart);
    ASSERT_EQ(b.Visible("Image1"), atStart);
    ASSERT_EQ(b.Visible("Shape2"), !atStart);
    ASSERT_EQ(b.Visible("Image2"), !atStart);
    ASSERT_EQ(CountVisible(b, atStart ? "pr" : "pd"), 0);
    for (TControl* c : b.Form().Controls())
        ASSERT_TRUE(c->Enabled()) << c->Name();
    ASSERT_EQ(b.Form().Color(), clBlue);
}

void CheckOver(const Board& b) {
    TForm1& f = b.Form();
    const bool won = b.Visible(WinMessage);
    for (TControl* c : f.Controls()) {
        const bool frozen = dynamic_cast<TImage*>(c) && c != f.Image3;
        ASSERT_EQ(c->Enabled(), !frozen) << c->Name();
    }
    ASSERT_FALSE(f.Image1->Visible() || f.Image2->Visible());
    if (won) {
        for (const char* l : LossMessages)
            ASSERT_FALSE(b.Visible(l)) << l;
        ASSERT_TRUE(f.Shape2->Visible() && f.batelinpr->Visible());
        ASSERT_EQ(f.Color(), clLime);
        ASSERT_EQ(CountVisible(b, "a"), 5);
    } else {
        ASSERT_FALSE(f.Shape1->Visible() || f.Shape2->Visible());
        ASSERT_EQ(f.Color(), clBlack);
    }
    ASSERT_EQ(CountVisible(b, "pd") + CountVisible(b, "pr"), 0);
}

// A picture of everything the game can change, to show that a frozen board stays put.
std::string Snapshot(const Board& b) {
    std::string s;
    for (TControl* c : b.Form().Controls())
        s += c->Visible() ? 'v' : '-', s += c->Enabled() ? 'e' : '-';
    return s + std::to_string(b.Form().Color()) + "/" + std::to_string(placesD) + "/" +
           std::to_string(placesR) + "/" + std::to_string(nbVoyages);
}

TEST(Invariants, HoldOverAHundredThousandRandomClicks) {
    Board b;
    std::mt19937 rng(20261217);
    std::uniform_int_distribution<int> x(-5, 760), y(-5, 532), pct(0, 99);
    int games = 0;
    for (int i = 0; i < 100000; ++i) {
        const bool overBefore = GameOver(b);
        const std::string before = Snapshot(b);
        const int tripsBefore = nbVoyages;
        // Aim at a visible element half of the time, anywhere otherwise, and
        // now and then at the replay button.
        const auto& controls = b.Form().Controls();
        TPoint p{x(rng), y(rng)};
        if (pct(rng) == 0 || (overBefore && pct(rng) < 20)) {
            p = {40, 20};
        } else if (pct(rng) < 50) {
            const TRect& r =
                controls[std::uniform_int_distribution<std::size_t>(0, controls.size() - 1)(rng)]
                    ->BoundsRect();
            p = {r.left + r.width / 2, r.top + r.height / 2};
        }
        const bool replay = b.Form().ControlAtPoint(p.x, p.y) == b.Form().Button1;
        games += replay;
        b.ClickAt(p.x, p.y);
        CheckAlwaysTrue(b, i);
        if (overBefore && !replay) {
            ASSERT_EQ(Snapshot(b), before) << "frozen board changed";
        }
        if (GameOver(b)) {
            CheckOver(b);
        } else {
            CheckInPlay(b);
        }
        if (nbVoyages != tripsBefore && !replay) {
            ASSERT_EQ(CountVisible(b, "pd") + CountVisible(b, "pr"), 0);
        }
        if (testing::Test::HasFatalFailure()) return;
    }
    EXPECT_GT(games, 100);
}

} // namespace
