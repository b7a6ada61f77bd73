// The test main window: a form of its own or an application's, and the clicks.
#include "support/Board.h"

#include "support/WinningClicks.h"

#include <stdexcept>

namespace {

// What the player does to a window with no application behind it goes nowhere.
class NoHost : public IWindowHost {
  public:
    void CloseRequested(TFormWindow&) override {}
    void WindowActivated(TFormWindow&) override {}
    void WindowDeactivated(TFormWindow&) override {}
    void WindowMinimised(TFormWindow&) override {}
    void WindowRestored(TFormWindow&) override {}
};

} // namespace

void ClickThrough(TFormWindow& window, const TControl& control) {
    const TRect& r = control.BoundsRect();
    // The halves round down: an element 5 wide at left 10 is clicked at x 12.
    window.ClickAt({r.left + r.width / 2, r.top + r.height / 2});
}

// Members are built in the order the class declares them, so the desktop, host and form exist
// before the window made from them and are destroyed after it.
Board::Board()
    : desktop_(std::make_unique<HeadlessDesktop>()), host_(std::make_unique<NoHost>()),
      owned_(std::make_unique<TForm1>(nullptr)),
      ownWindow_(desktop_->CreateWindow(*host_, *owned_)), form_(owned_.get()),
      window_(desktop_->windows.front()) {
    Form1 = form_;
}

// Owns nothing, so `owned_` stays empty; a window whose form is no TForm1 makes the cast throw
// std::bad_cast.
Board::Board(HeadlessWindow& window)
    : form_(&dynamic_cast<TForm1&>(window.Form())), window_(&window) {
}

Board::~Board() {
    // Clears the global only while it still points at this board's own form, so a later board's or
    // an application's form stays in place.
    if (owned_ && Form1 == owned_.get()) Form1 = nullptr;
}

TControl& Board::At(const std::string& name) const {
    // The cast gives null both for an unknown name and for a component that is not a control, so
    // both end in the throw.
    auto* c = dynamic_cast<TControl*>(form_->FindComponent(name));
    if (!c) throw std::runtime_error("no element " + name);
    return *c;
}

void Board::ClickAt(int x, int y) {
    window_->ClickAt({x, y});
}

void Board::Click(const TControl& control) {
    ClickThrough(*window_, control);
}

void Board::Play(const std::vector<std::string>& names) {
    for (const auto& n : names)
        Click(n);
}

std::vector<std::string> Board::VisiblePieces() const {
    std::vector<std::string> out;
    for (std::string_view stem : PieceOrder)
        for (const char* suffix : PlaceSuffixes)
            if (Visible(std::string(stem) + suffix)) out.push_back(std::string(stem) + suffix);
    return out;
}

const std::vector<std::string>& WinningClicks() {
    static const std::vector<std::string> clicks(WinningClickNames.begin(),
                                                 WinningClickNames.end());
    return clicks;
}
