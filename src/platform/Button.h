// A push button: a windowed control above every drawn element, able to hold the
// keyboard focus. An ampersand in its caption marks the access key.
#pragma once
#include "platform/Control.h"

#include <string>

class TButton : public TControl {
public:
    using TControl::TControl;

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    bool IsWindowed() const override { return true; }
    bool TakesDoubleClickAsPress() const override { return true; }

    void Paint(Surface& surface) const override;

private:
    std::string caption_;
};
