// The classic frames, by border style.
#include "platform/toolkit/WindowFrame.h"

namespace {

constexpr int TitleBarHeight = 19;

TFrameInsets Around(int border) {
    // A border of 4 gives a top inset of 23 and 4 on the other sides.
    return {border, border + TitleBarHeight, border, border};
}

} // namespace

TFrameInsets ClassicFrame(TFormBorderStyle style) {
    switch (style) {
    case TFormBorderStyle::bsSizeable:
        return Around(4);
    case TFormBorderStyle::bsSingle:
        return Around(3);
    case TFormBorderStyle::bsNone:
        break;
    }
    // A borderless window gets four insets of 0.
    return {};
}
