// The main window for tests and benchmarks, played the way a player plays it:
// by clicks at points of the board.
#pragma once
#include "game/Unit1.h"

#include <memory>
#include <string>
#include <vector>

class Board {
  public:
    // A main window of its own, in memory and not shown, as `Form1`.
    Board();
    // The main window that an application made (and owns).
    explicit Board(TForm1& form);
    ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    TForm1& Form() const { return *form_; }

    TControl& At(const std::string& name) const;
    bool Visible(const std::string& name) const { return At(name).Visible(); }

    // A left press and release at client point (x, y).
    void ClickAt(int x, int y);
    // A click at the centre of the element.
    void Click(const TControl& control);
    void Click(const std::string& name) { Click(At(name)); }
    // Clicks each named element in turn.
    void Play(const std::vector<std::string>& names);

    // The named pieces, as their visible pictures show them.
    std::vector<std::string> VisiblePieces() const;

  private:
    std::unique_ptr<TForm1> owned_;
    TForm1* form_;
};

// The seven crossings that win the game, as clicks.
const std::vector<std::string>& WinningClicks();
