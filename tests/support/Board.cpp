#include "support/Board.h"

#include <stdexcept>

Board::Board() : form_(std::make_unique<TForm1>(nullptr)) { Form1 = form_.get(); }
Board::~Board() { Form1 = nullptr; }

TControl& Board::at(const std::string& name) const {
    auto* c = dynamic_cast<TControl*>(form_->FindComponent(name));
    if (!c) throw std::runtime_error("no element " + name);
    return *c;
}

void Board::clickAt(int x, int y) {
    form_->MouseDown(TMouseButton::mbLeft, x, y);
    form_->MouseUp(TMouseButton::mbLeft, x, y);
}

void Board::click(const std::string& name) {
    const TRect& r = at(name).BoundsRect();
    clickAt(r.left + r.width / 2, r.top + r.height / 2);
}

void Board::play(const std::vector<std::string>& names) {
    for (const auto& n : names) click(n);
}

std::vector<std::string> Board::visiblePieces() const {
    std::vector<std::string> out;
    for (const char* stem : {"flamme", "baton", "loup", "chevre", "chou"})
        for (const char* suffix : {"d", "pd", "pr", "a"})
            if (visible(std::string(stem) + suffix)) out.push_back(std::string(stem) + suffix);
    return out;
}

const std::vector<std::string>& WinningClicks() {
    static const std::vector<std::string> clicks = {
        "batond",  "chevred",  "Image1",                    // 1: stick and goat over
        "Image2",                                           // 2: back alone
        "flammed", "Image1",                                // 3: fire over
        "batona",  "Image2",                                // 4: stick back
        "loupd",   "choud",    "Image1",                    // 5: wolf and cabbage over
        "chevrea", "Image2",                                // 6: goat back
        "batond",  "chevred",  "Image1",                    // 7: stick and goat over
    };
    return clicks;
}
