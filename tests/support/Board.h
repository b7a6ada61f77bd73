// A main window for tests, played the way a player plays it: by clicks at
// points of the board.
#pragma once
#include "game/Unit1.h"

#include <memory>
#include <string>
#include <vector>

class Board {
public:
    Board();
    ~Board();
    TForm1& form() const { return *form_; }

    TControl& at(const std::string& name) const;
    bool visible(const std::string& name) const { return at(name).Visible(); }

    // A left press and release at client point (x, y).
    void clickAt(int x, int y);
    // A click at the centre of the named element.
    void click(const std::string& name);
    // Clicks each named element in turn.
    void play(const std::vector<std::string>& names);

    // The named pieces, as their visible pictures show them.
    std::vector<std::string> visiblePieces() const;

private:
    std::unique_ptr<TForm1> form_;
};

// The seven crossings that win the game, as clicks.
const std::vector<std::string>& WinningClicks();
