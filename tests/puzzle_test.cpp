// Moves, crossings, the verdict and the replay, played by clicks on the board.
#include "support/Board.h"

#include <gtest/gtest.h>

namespace {

// Loss messages come out in the order of LossMessages and the win message last, so comparing the
// result with a list also checks that no other message shows.
std::vector<std::string> VisibleMessages(const Board& b) {
    std::vector<std::string> out;
    for (const char* l : LossMessages)
        if (b.Visible(l)) out.push_back(l);
    if (b.Visible(WinMessage)) out.push_back(WinMessage);
    return out;
}

// Used on a fresh board and after a replay, so besides the pictures it checks the colour, the
// captions and the global counters. The loop at the end matters after a finished game, since a win
// leaves controls disabled.
void ExpectStartState(Board& b) {
    using V = std::vector<std::string>;
    EXPECT_EQ(b.VisiblePieces(), (V{"flammed", "batond", "loupd", "chevred", "choud"}));
    EXPECT_TRUE(b.Visible("batelinpd"));
    EXPECT_FALSE(b.Visible("batelinpr"));
    EXPECT_TRUE(b.Visible("Shape1") && b.Visible("Image1"));
    EXPECT_FALSE(b.Visible("Shape2") || b.Visible("Image2"));
    EXPECT_TRUE(VisibleMessages(b).empty());
    EXPECT_EQ(b.Form().Color(), clBlue);
    EXPECT_EQ(b.Form().Label6->Caption(), "0");
    EXPECT_EQ(b.Form().Label7->Caption(), "voyage");
    EXPECT_EQ(placesD, 0);
    EXPECT_EQ(placesR, 0);
    EXPECT_EQ(nbVoyages, 0);
    for (TControl* c : b.Form().Controls())
        EXPECT_TRUE(c->Enabled()) << c->Name();
}

TEST(Puzzle, StartsInTheStartState) {
    Board b;
    ExpectStartState(b);
    // Counts the visible pictures other than the arrows and the question mark: five pieces on the
    // start bank plus batelinpd make 6. A piece also shown in the boat or on the far bank would
    // raise the sum.
    int shown = 0;
    for (TControl* c : b.Form().Controls())
        if (dynamic_cast<TImage*>(c) && c->Name() != "Image1" && c->Name() != "Image2" &&
            c->Name() != "Image3")
            shown += c->Visible();
    EXPECT_EQ(shown, 6);
}

TEST(Puzzle, BoardingIsLimitedToTwoPlacesAtTheFerrymansBank) {
    Board b;
    b.Play({"batond", "chevred"});
    EXPECT_EQ(placesD, 2);
    b.Click("loupd"); // the boat is full
    EXPECT_TRUE(b.Visible("loupd"));
    EXPECT_EQ(placesD, 2);

    b.Click("batonpd"); // landing frees a place
    EXPECT_TRUE(b.Visible("batond"));
    EXPECT_EQ(placesD, 1);
    b.Click("loupd");
    EXPECT_TRUE(b.Visible("louppd"));
    EXPECT_EQ(placesD, 2);
    EXPECT_EQ(nbVoyages, 0);
}

TEST(Puzzle, BoardingAndLandingAgainCountsNoTrip) {
    Board b;
    // Each round takes placesD from 0 to 1 and back, so a landing that did not free its place
    // would show in the count below.
    for (int i = 0; i < 50; ++i)
        b.Play({"choud", "choupd"});
    EXPECT_TRUE(b.Visible("choud"));
    EXPECT_EQ(placesD, 0);
    EXPECT_EQ(nbVoyages, 0);
    EXPECT_EQ(b.Form().Label6->Caption(), "0");
}

TEST(Puzzle, CrossingUnloadsTheBoatOnTheBankOfArrival) {
    Board b;
    b.Play({"batond", "chevred", "Image1"});
    // The list keeps the order fire, stick, wolf, goat, cabbage whichever bank each is on; only
    // the names of the two that crossed change.
    EXPECT_EQ(b.VisiblePieces(),
              (std::vector<std::string>{"flammed", "batona", "loupd", "chevrea", "choud"}));
    EXPECT_EQ(placesD, 0);
    EXPECT_TRUE(b.Visible("batelinpr") && b.Visible("Shape2") && b.Visible("Image2"));
    EXPECT_FALSE(b.Visible("batelinpd") || b.Visible("Shape1") || b.Visible("Image1"));
    EXPECT_TRUE(VisibleMessages(b).empty());
    EXPECT_EQ(b.Form().Label6->Caption(), "1");
    EXPECT_EQ(b.Form().Label7->Caption(), "voyage");

    b.Click("loupd"); // the boat is at the other bank
    EXPECT_TRUE(b.Visible("loupd"));
    EXPECT_EQ(placesD, 0);

    // Boarding at the far bank is counted in placesR, which the return trip brings back to 0. The
    // second trip also turns the caption to the plural.
    b.Play({"batona", "Image2"}); // a piece boarded at the far bank rides back
    EXPECT_TRUE(b.Visible("batond"));
    EXPECT_EQ(placesR, 0);
    EXPECT_EQ(b.Form().Label6->Caption(), "2");
    EXPECT_EQ(b.Form().Label7->Caption(), "voyages");
}

TEST(Puzzle, SevenCrossingsWin) {
    Board b;
    b.Play(WinningClicks());
    EXPECT_EQ(VisibleMessages(b), std::vector<std::string>{"Label5"});
    EXPECT_EQ(b.Form().Color(), clLime);
    EXPECT_FALSE(b.Visible("Image2") || b.Visible("Image1"));
    EXPECT_TRUE(b.Visible("Shape2") && b.Visible("batelinpr"));
    EXPECT_EQ(b.Form().Label6->Caption(), "7");
    EXPECT_EQ(b.Form().Label7->Caption(), "voyages");
    EXPECT_EQ(b.VisiblePieces(),
              (std::vector<std::string>{"flammea", "batona", "loupa", "chevrea", "choua"}));
}

TEST(Puzzle, TheBankOfArrivalIsNotJudged) {
    Board b;
    // Bound to one name so that both iterators below belong to the same sequence. The first eleven
    // clicks hold five crossings, so a change to the solution may need another count here.
    const auto& win = WinningClicks();
    // Up to the fifth crossing: wolf and cabbage join the fire and the goat.
    b.Play({win.begin(), win.begin() + 11});
    EXPECT_EQ(nbVoyages, 5);
    EXPECT_TRUE(VisibleMessages(b).empty());
    EXPECT_EQ(b.Form().Color(), clBlue);
}

struct LossCase {
    const char* what;
    std::vector<std::string> clicks;
    // Listed in the order VisibleMessages gives them, since the vectors are compared element by
    // element.
    std::vector<std::string> messages;
    int trips;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LossCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const LossCase& c, std::ostream* os) {
    *os << c.what;
}

class Loss : public testing::TestWithParam<LossCase> {};

TEST_P(Loss, ShowsOneMessagePerPairLeftAloneAndFreezes) {
    const LossCase& c = GetParam();
    Board b;
    b.Play(c.clicks);
    EXPECT_EQ(VisibleMessages(b), c.messages);
    EXPECT_EQ(b.Form().Color(), clBlack);
    for (const char* gone : {"Shape1", "Shape2", "Image1", "Image2"})
        EXPECT_FALSE(b.Visible(gone)) << gone;
    EXPECT_EQ(nbVoyages, c.trips);
    EXPECT_EQ(b.Form().Label6->Caption(), std::to_string(c.trips));

    // Frozen: pieces ignore clicks, the replay button still answers.
    const auto frozen = b.VisiblePieces();
    for (const auto& piece : frozen)
        b.Click(piece);
    EXPECT_EQ(b.VisiblePieces(), frozen);
    b.Click("Button1");
    ExpectStartState(b);
}

// In the second case wolf, goat and cabbage stay behind, which gives two messages. In the third,
// trip 1 takes stick and goat, trip 2 returns empty, trip 3 brings the fire, and trip 4 leaves
// fire, stick and goat together: one message after 4 trips.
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
        // GoogleTest accepts only letters, digits and underscores here, so "alone from the start"
        // becomes alone_from_the_start. The names must also be unique, so two cases cannot share a
        // text.
        std::string n = info.param.what;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST(Puzzle, AfterAWinOnlyReplayAndQuestionMarkAnswer) {
    Board b;
    b.Play(WinningClicks());
    for (const char* name : {"batelinpr", "Image1", "Image2", "Image3", "Button1"})
        EXPECT_EQ(b.At(name).Enabled(),
                  std::string(name) == "Image3" || std::string(name) == "Button1")
            << name;
    for (const auto& piece : b.VisiblePieces())
        EXPECT_FALSE(b.At(piece).Enabled()) << piece;
    b.Click("choua");
    EXPECT_TRUE(b.Visible("choua"));
    EXPECT_EQ(placesR, 0);
}

TEST(Puzzle, ReplayMidGameRestoresTheStartStateAndIsIdempotent) {
    Board b;
    // The replay is tried with the boat at the far bank and both places taken, so the side, the
    // load and the trip count all have to be reset.
    b.Play({"batond", "chevred", "Image1", "batona", "chevrea"});
    EXPECT_EQ(placesR, 2);
    b.Click("Button1");
    ExpectStartState(b);
    b.Click("Button1");
    ExpectStartState(b);
}

} // namespace
