// The information window's definition: a borderless navy window.
#include "game/Unit2Form.h"

const TFormDecl Form2Definition{
    .caption = "Informations",
    .borderStyle = TFormBorderStyle::bsNone,
    .borderIcons = {.systemMenu = false, .minimize = false, .maximize = false},
    .position = TPosition::poMainFormCenter,
    .left = 112,
    .top = 172,
    .clientWidth = 567,
    .clientHeight = 258,
    .color = clNavy,
    .font = {.name = "MS Sans Serif", .height = 11, .bold = false, .color = clWindowText},
    .autoScroll = false,
    .onCreate = nullptr,
    .onActivate = nullptr,
    .elements = {},
};
