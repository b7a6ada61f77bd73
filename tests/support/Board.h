// The main window for tests and benchmarks, played the way a player plays it:
// by clicks at points of the board, through its window's input door.
#pragma once
#include "game/Unit1.h"
#include "platform/headless/HeadlessDesktop.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// The four places of each piece (PieceOrder), as the suffixes of its
// elements' names: the start bank, the boat at the start bank, the boat at the
// far bank, the far bank.
inline constexpr std::array<const char*, 4> PlaceSuffixes = {"d", "pd", "pr", "a"};
// The messages: each of a forbidden pair left alone (fire and stick, stick and
// wolf, wolf and goat, goat and cabbage), and the win.
inline constexpr std::array<const char*, 4> LossMessages = {"Label1", "Label2", "Label3", "Label4"};
inline constexpr const char* WinMessage = "Label5";

// A left press and release at the centre of `control`, through the door of
// `window`, its form's window, taken as unscrolled at one device pixel a game
// pixel.
void ClickThrough(TFormWindow& window, const TControl& control);

class Board {
  public:
    // A main window of its own, in memory and not shown, as `Form1`, with a
    // window of the in-memory desktop of its own that takes the input.
    Board();
    // The main window that an application made (and owns) on the in-memory
    // desktop, in its window.
    explicit Board(HeadlessWindow& window);
    ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    TForm1& Form() const { return *form_; }
    // The window whose door the input goes through.
    HeadlessWindow& Window() const { return *window_; }

    TControl& At(const std::string& name) const;
    bool Visible(const std::string& name) const { return At(name).Visible(); }

    // A left press and release at window point (x, y).
    void ClickAt(int x, int y);
    // A click at the centre of the element.
    void Click(const TControl& control);
    void Click(const std::string& name) { Click(At(name)); }
    // Clicks each named element in turn.
    void Play(const std::vector<std::string>& names);

    // The named pieces, as their visible pictures show them.
    std::vector<std::string> VisiblePieces() const;

  private:
    // For a board of its own: the desktop and the host of its window, which
    // has no application to report to, and the form.
    std::unique_ptr<HeadlessDesktop> desktop_;
    std::unique_ptr<IWindowHost> host_;
    std::unique_ptr<TForm1> owned_;
    std::unique_ptr<TFormWindow> ownWindow_;
    TForm1* form_;
    HeadlessWindow* window_;
};

// The seven crossings that win the game, as clicks.
const std::vector<std::string>& WinningClicks();
