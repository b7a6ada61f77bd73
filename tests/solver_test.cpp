// A breadth-first search over positions, moving only through the game's own
// handlers: the shortest win takes seven crossings.
#include "support/Board.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>

namespace {

// Where everything is: one letter a piece (start or far bank) and the boat side.
std::string Position(const Board& b) {
    std::string p;
    for (std::string_view stem : PieceOrder)
        p += b.Visible(std::string(stem) + "d") ? 'D' : 'A';
    return p + (b.Visible("batelinpd") ? 'D' : 'A');
}

bool Won(const Board& b) {
    return b.Visible(WinMessage);
}
bool Lost(const Board& b) {
    for (const char* l : LossMessages)
        if (b.Visible(l)) return true;
    return false;
}

// Every crossing from the current position: the ferryman takes none, one or
// two of the pieces on his bank.
std::vector<std::vector<std::string>> Crossings(const Board& b) {
    const bool atStart = b.Visible("batelinpd");
    const std::string bank = atStart ? "d" : "a";
    const std::string arrow = atStart ? "Image1" : "Image2";
    std::vector<std::string> here;
    for (std::string_view stem : PieceOrder)
        if (b.Visible(std::string(stem) + bank)) here.push_back(std::string(stem) + bank);
    std::vector<std::vector<std::string>> out = {{arrow}};
    for (std::size_t i = 0; i < here.size(); ++i) {
        out.push_back({here[i], arrow});
        for (std::size_t j = i + 1; j < here.size(); ++j)
            out.push_back({here[i], here[j], arrow});
    }
    return out;
}

TEST(Solver, TheShortestWinTakesSevenCrossings) {
    Board b;
    std::map<std::string, std::vector<std::string>> seen; // position -> clicks reaching it
    std::queue<std::string> frontier;
    seen[Position(b)] = {};
    frontier.push(Position(b));
    int shortestWin = -1;
    while (!frontier.empty() && shortestWin < 0) {
        const std::vector<std::string> path = seen[frontier.front()];
        frontier.pop();
        b.Click("Button1");
        b.Play(path);
        for (const auto& crossing : Crossings(b)) {
            b.Click("Button1");
            b.Play(path);
            b.Play(crossing);
            if (Won(b)) {
                shortestWin = nbVoyages;
                break;
            }
            if (Lost(b) || seen.count(Position(b))) continue;
            auto next = path;
            next.insert(next.end(), crossing.begin(), crossing.end());
            seen[Position(b)] = next;
            frontier.push(Position(b));
        }
    }
    EXPECT_EQ(shortestWin, 7);
}

} // namespace
