// A text label: left and top aligned, sized to its caption when it is created
// and whenever the caption changes, its left and top edges kept. An opaque
// label fills its rectangle with the window's current colour before its text.
#pragma once
#include "platform/drawing/Font.h"
#include "platform/toolkit/Control.h"

#include <string>

class TLabel : public TControl {
  public:
    using TControl::TControl;

    // Captions are Windows-1252 bytes.
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    // Takes the size of the caption drawn in the label's font.
    void AdjustBounds();

    void Paint(Surface& surface) const override;

  private:
    std::string caption_;
    TFont font_;
    bool transparent_ = false;
};
