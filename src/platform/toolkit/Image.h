// A picture element: its picture drawn once at natural size from the element's
// top-left corner, cut to the element's rectangle.
#pragma once
#include "platform/pictures/Picture.h"
#include "platform/toolkit/Control.h"

class TImage : public TControl {
  public:
    using TControl::TControl;

    TPicture& Picture() { return picture_; }
    const TPicture& Picture() const { return picture_; }

    void Paint(Surface& surface) const override;

  private:
    TPicture picture_;
};
