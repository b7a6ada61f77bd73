// The solution window's definition: a fixed frame with a title bar.
#include "game/Unit3Form.h"

const TFormDecl Form3Definition{
    .caption = "Solution",
    .borderStyle = TFormBorderStyle::bsSingle,
    .borderIcons = {.systemMenu = true, .minimize = true, .maximize = true},
    .position = TPosition::poMainFormCenter,
    .left = 21,
    .top = 40,
    .clientWidth = 758,
    .clientHeight = 501,
    .color = clBtnFace,
    .font = {.name = "MS Sans Serif", .height = 11, .bold = false, .color = clWindowText},
    .autoScroll = false,
    .onCreate = nullptr,
    .onActivate = nullptr,
    .elements = {},
};
