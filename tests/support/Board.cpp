// The test main window: a form of its own or an application's, and the clicks.
#include "support/Board.h"

#include "support/WinningClicks.h"

#include <stdexcept>

Board::Board() : owned_(std::make_unique<TForm1>(nullptr)), form_(owned_.get()) {
    Form1 = form_;
}

Board::Board(TForm1& form) : form_(&form) {
}

Board::~Board() {
    if (owned_ && Form1 == owned_.get()) Form1 = nullptr;
}

TControl& Board::At(const std::string& name) const {
    auto* c = dynamic_cast<TControl*>(form_->FindComponent(name));
    if (!c) throw std::runtime_error("no element " + name);
    return *c;
}

void Board::ClickAt(int x, int y) {
    form_->MouseDown(TMouseButton::mbLeft, x, y);
    form_->MouseUp(TMouseButton::mbLeft, x, y);
}

void Board::Click(const TControl& control) {
    const TRect& r = control.BoundsRect();
    ClickAt(r.left + r.width / 2, r.top + r.height / 2);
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
