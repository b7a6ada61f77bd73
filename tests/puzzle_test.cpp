// Moves, crossings, the verdict and the replay, played by clicks on the board.
#include "support/Board.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> VisibleMessages(const Board& b) {
    std::vector<std::string> out;
    for (const char* l : {"Label1", "Label2", "Label3", "Label4", "Label5"})
        if (b.visible(l)) out.push_back(l);
    return out;
}

void ExpectStartState(Board& b) {
    using V = std::vector<std::string>;
    EXPECT_EQ(b.visiblePieces(), (V{"flammed", "batond", "loupd", "chevred", "choud"}));
    EXPECT_TRUE(b.visible("batelinpd"));
    EXPECT_FALSE(b.visible("batelinpr"));
    EXPECT_TRUE(b.visible("Shape1") && b.visible("Image1"));
    EXPECT_FALSE(b.visible("Shape2") || b.visible("Image2"));
    EXPECT_TRUE(VisibleMessages(b).empty());
    EXPECT_EQ(b.form().Color(), clBlue);
    EXPECT_EQ(b.form().Label6->Caption(), "0");
    EXPECT_EQ(b.form().Label7->Caption(), "voyage");
    EXPECT_EQ(placesD, 0);
    EXPECT_EQ(placesR, 0);
    EXPECT_EQ(nbVoyages, 0);
    for (TControl* c : b.form().Controls())
        EXPECT_TRUE(c->Enabled()) << c->Name();
}

TEST(Puzzle, StartsInTheStartState) {
    Board b;
    ExpectStartState(b);
    int shown = 0;
    for (TControl* c : b.form().Controls())
        if (dynamic_cast<TImage*>(c) && c->Name() != "Image1" && c->Name() != "Image2" &&
            c->Name() != "Image3")
            shown += c->Visible();
    EXPECT_EQ(shown, 6);
}

TEST(Puzzle, BoardingIsLimitedToTwoPlacesAtTheFerrymansBank) {
    Board b;
    b.play({"batond", "chevred"});
    EXPECT_EQ(placesD, 2);
    b.click("loupd"); // the boat is full
    EXPECT_TRUE(b.visible("loupd"));
    EXPECT_EQ(placesD, 2);

    b.click("batonpd"); // landing frees a place
    EXPECT_TRUE(b.visible("batond"));
    EXPECT_EQ(placesD, 1);
    b.click("loupd");
    EXPECT_TRUE(b.visible("louppd"));
    EXPECT_EQ(placesD, 2);
    EXPECT_EQ(nbVoyages, 0);
}

TEST(Puzzle, BoardingAndLandingAgainCountsNoTrip) {
    Board b;
    for (int i = 0; i < 50; ++i) b.play({"choud", "choupd"});
    EXPECT_TRUE(b.visible("choud"));
    EXPECT_EQ(placesD, 0);
    EXPECT_EQ(nbVoyages, 0);
    EXPECT_EQ(b.form().Label6->Caption(), "0");
}

TEST(Puzzle, CrossingUnloadsTheBoatOnTheBankOfArrival) {
    Board b;
    b.play({"batond", "chevred", "Image1"});
    EXPECT_EQ(b.visiblePieces(),
              (std::vector<std::string>{"flammed", "batona", "loupd", "chevrea", "choud"}));
    EXPECT_EQ(placesD, 0);
    EXPECT_TRUE(b.visible("batelinpr") && b.visible("Shape2") && b.visible("Image2"));
    EXPECT_FALSE(b.visible("batelinpd") || b.visible("Shape1") || b.visible("Image1"));
    EXPECT_TRUE(VisibleMessages(b).empty());
    EXPECT_EQ(b.form().Label6->Caption(), "1");
    EXPECT_EQ(b.form().Label7->Caption(), "voyage");

    b.click("loupd"); // the boat is at the other bank
    EXPECT_TRUE(b.visible("loupd"));
    EXPECT_EQ(placesD, 0);

    b.play({"batona", "Image2"}); // a piece boarded at the far bank rides back
    EXPECT_TRUE(b.visible("batond"));
    EXPECT_EQ(placesR, 0);
    EXPECT_EQ(b.form().Label6->Caption(), "2");
    EXPECT_EQ(b.form().Label7->Caption(), "voyages");
}

TEST(Puzzle, SevenCrossingsWin) {
    Board b;
    b.play(WinningClicks());
    EXPECT_EQ(VisibleMessages(b), std::vector<std::string>{"Label5"});
    EXPECT_EQ(b.form().Color(), clLime);
    EXPECT_FALSE(b.visible("Image2") || b.visible("Image1"));
    EXPECT_TRUE(b.visible("Shape2") && b.visible("batelinpr"));
    EXPECT_EQ(b.form().Label6->Caption(), "7");
    EXPECT_EQ(b.form().Label7->Caption(), "voyages");
    EXPECT_EQ(b.visiblePieces(),
              (std::vector<std::string>{"flammea", "batona", "loupa", "chevrea", "choua"}));
}

TEST(Puzzle, TheBankOfArrivalIsNotJudged) {
    Board b;
    const auto& win = WinningClicks();
    // Up to the fifth crossing: wolf and cabbage join the fire and the goat.
    b.play({win.begin(), win.begin() + 11});
    EXPECT_EQ(nbVoyages, 5);
    EXPECT_TRUE(VisibleMessages(b).empty());
    EXPECT_EQ(b.form().Color(), clBlue);
}

struct LossCase {
    const char* what;
    std::vector<std::string> clicks;
    std::vector<std::string> messages;
    int trips;
};

void PrintTo(const LossCase& c, std::ostream* os) { *os << c.what; }

class Loss : public testing::TestWithParam<LossCase> {};

TEST_P(Loss, ShowsOneMessagePerPairLeftAloneAndFreezes) {
    const LossCase& c = GetParam();
    Board b;
    b.play(c.clicks);
    EXPECT_EQ(VisibleMessages(b), c.messages);
    EXPECT_EQ(b.form().Color(), clBlack);
    for (const char* gone : {"Shape1", "Shape2", "Image1", "Image2"})
        EXPECT_FALSE(b.visible(gone)) << gone;
    EXPECT_EQ(nbVoyages, c.trips);
    EXPECT_EQ(b.form().Label6->Caption(), std::to_string(c.trips));

    // Frozen: pieces ignore clicks, the replay button still answers.
    const auto frozen = b.visiblePieces();
    for (const auto& piece : frozen) b.click(piece);
    EXPECT_EQ(b.visiblePieces(), frozen);
    b.click("Button1");
    ExpectStartState(b);
}

INSTANTIATE_TEST_SUITE_P(
    Puzzle, Loss,
    testing::Values(
        LossCase{"alone from the start", {"Image1"}, {"Label1", "Label2", "Label3", "Label4"}, 1},
        LossCase{"fire and stick first", {"flammed", "batond", "Image1"}, {"Label3", "Label4"}, 1},
        // Back alone after the third crossing instead of with the stick: the
        // fire and the stick are left on the far bank.
        LossCase{"same label on the far bank",
                 {"batond", "chevred", "Image1", "Image2", "flammed", "Image1", "Image2"},
                 {"Label1"},
                 4}),
    [](const auto& info) {
        std::string n = info.param.what;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST(Puzzle, AfterAWinOnlyReplayAndQuestionMarkAnswer) {
    Board b;
    b.play(WinningClicks());
    for (const char* name : {"batelinpr", "Image1", "Image2", "Image3", "Button1"})
        EXPECT_EQ(b.at(name).Enabled(), std::string(name) == "Image3" || std::string(name) == "Button1")
            << name;
    for (const auto& piece : b.visiblePieces()) EXPECT_FALSE(b.at(piece).Enabled()) << piece;
    b.click("choua");
    EXPECT_TRUE(b.visible("choua"));
    EXPECT_EQ(placesR, 0);
}

TEST(Puzzle, ReplayMidGameRestoresTheStartStateAndIsIdempotent) {
    Board b;
    b.play({"batond", "chevred", "Image1", "batona", "chevrea"});
    EXPECT_EQ(placesR, 2);
    b.click("Button1");
    ExpectStartState(b);
    b.click("Button1");
    ExpectStartState(b);
}

} // namespace
