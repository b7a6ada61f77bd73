// A push button: a windowed control above every drawn element, able to hold the
// keyboard focus, drawn in the classic raised style. An ampersand in its
// caption marks the access key; "&&" stands for one ampersand.
#pragma once
#include "platform/drawing/Font.h"
#include "platform/toolkit/Control.h"

#include <string>

class TButton : public TControl {
  public:
    using TControl::TControl;

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    // The letter after the marking ampersand, upper-cased; 0 without one.
    int AccessKey() const override;

    bool IsWindowed() const override { return true; }
    bool CanFocus() const override { return Visible() && Enabled(); }
    bool TakesDoubleClickAsPress() const override { return true; }

    // Held down, by the mouse (while the pointer is over it) or the space bar.
    bool Down() const { return (mouseHeld_ && mouseInside_) || spaceHeld_; }

    void MouseDown(int x, int y) override;
    void MouseMove(int x, int y, bool inside) override;
    void MouseUp(int x, int y) override;
    bool KeyDown(int key, TShiftState shift) override;
    bool KeyUp(int key, TShiftState shift) override;
    void FocusChanged() override;

    void Paint(Surface& surface) const override;

  private:
    void SetHeld(bool& flag, bool value);

    std::string caption_;
    TFont font_;
    bool mouseHeld_ = false;
    bool mouseInside_ = false;
    bool spaceHeld_ = false;
};

// The caption as shown, without its marking ampersands, and the index in it of
// the access-key character (or -1).
struct TShownCaption {
    std::string text;
    int accessIndex = -1;
};
TShownCaption ShownCaption(const std::string& caption);
