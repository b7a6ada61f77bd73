// What a form tells assistive technology: its title, each element the player
// can click now (where it stands, a point where a click reaches it, and its
// name), each text it shows, and the pictures the game names. A backend that
// speaks to assistive technology (the page) sends this on after each step;
// the others have no use for it.
#pragma once
#include "platform/drawing/Rect.h"
#include "platform/toolkit/Form.h"

#include <cstdint>
#include <string>
#include <vector>

enum class TAccessibleRole : std::uint8_t {
    Button,  // a visible, enabled element that takes clicks and shows it, named
    Picture, // any other visible element the game names (a frozen piece, the animation)
    Text,    // a visible label's caption; labels side by side on one line read as one
};

struct TAccessibleItem {
    TAccessibleRole role = TAccessibleRole::Text;
    // The name or the text, in Windows-1252 bytes.
    std::string text;
    // In window pixels: the part of the element in view.
    TRect bounds;
    // Buttons: the window point where a click reaches this element, its centre
    // unless something above the element covers that.
    TPoint clickAt;
    // A change of this text is read out as it happens.
    bool announced = false;
    // Buttons: this is the form's focused control, which Enter presses.
    bool focused = false;
    friend bool operator==(const TAccessibleItem&, const TAccessibleItem&) = default;
};

struct TAccessibleForm {
    std::string title;
    // In creation order, which is also the order in which a reader goes.
    std::vector<TAccessibleItem> items;
    friend bool operator==(const TAccessibleForm&, const TAccessibleForm&) = default;
};

// The form as it stands now. Hidden elements, and elements out of view, are
// left out.
TAccessibleForm DescribeAccessibly(const TForm& form);
