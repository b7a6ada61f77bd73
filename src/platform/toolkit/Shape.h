// A filled rectangle with a one-pixel black outline.
#pragma once
#include "platform/drawing/Color.h"
#include "platform/toolkit/Control.h"

class TShape : public TControl {
  public:
    using TControl::TControl;

    TColor BrushColor() const { return brushColor_; }
    void SetBrushColor(TColor c);

    void Paint(Surface& surface) const override;

  private:
    TColor brushColor_ = clWhite;
};
