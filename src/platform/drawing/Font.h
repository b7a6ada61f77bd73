// A font as a window definition declares it: face name, character height in
// pixels (the letters without internal leading, at 96 pixels per inch), weight
// and colour.
#pragma once
#include "platform/drawing/Color.h"

#include <string>

struct TFont {
    std::string name = "MS Sans Serif";
    int height = 11;
    bool bold = false;
    TColor color = clWindowText;
    friend bool operator==(const TFont&, const TFont&) = default;
};
