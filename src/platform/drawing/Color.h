// Colours as the toolkit names them, held as 0x00RRGGBB: the same layout as a
// Surface pixel, so a colour is written to the screen without conversion.
#pragma once
#include <cstdint>

using TColor = std::uint32_t;

constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return (TColor{r} << 16) | (TColor{g} << 8) | TColor{b};
}
constexpr std::uint8_t RedOf(TColor c) {
    return (c >> 16) & 0xFF;
}
constexpr std::uint8_t GreenOf(TColor c) {
    return (c >> 8) & 0xFF;
}
constexpr std::uint8_t BlueOf(TColor c) {
    return c & 0xFF;
}

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clMaroon = RGB(128, 0, 0);
constexpr TColor clGreen = RGB(0, 128, 0);
constexpr TColor clOlive = RGB(128, 128, 0);
constexpr TColor clNavy = RGB(0, 0, 128);
constexpr TColor clPurple = RGB(128, 0, 128);
constexpr TColor clTeal = RGB(0, 128, 128);
constexpr TColor clGray = RGB(128, 128, 128);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clLime = RGB(0, 255, 0);
constexpr TColor clYellow = RGB(255, 255, 0);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clFuchsia = RGB(255, 0, 255);
constexpr TColor clAqua = RGB(0, 255, 255);
constexpr TColor clWhite = RGB(255, 255, 255);

// The desktop's system colours, in the classic grey scheme.
constexpr TColor clBtnFace = clSilver;
constexpr TColor clBtnHighlight = clWhite;
constexpr TColor clBtnShadow = clGray;
constexpr TColor cl3DDkShadow = clBlack;
constexpr TColor cl3DLight = clSilver;
constexpr TColor clWindowText = clBlack;
constexpr TColor clBtnText = clBlack;
