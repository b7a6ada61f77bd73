// The seven crossings that win the game, as the names of the elements clicked.
// The C++ tests read them here; the shell and browser tests read them from
// winning-clicks.txt, which write_winning_clicks makes from this list at build
// time beside the test renderer.
#pragma once
#include <array>
#include <string_view>

// clang-format off
inline constexpr std::array<std::string_view, 16> WinningClickNames = {
    "batond",  "chevred", "Image1", // 1: stick and goat over
    "Image2",                       // 2: back alone
    "flammed", "Image1",            // 3: fire over
    "batona",  "Image2",            // 4: stick back
    "loupd",   "choud",   "Image1", // 5: wolf and cabbage over
    "chevrea", "Image2",            // 6: goat back
    "batond",  "chevred", "Image1", // 7: stick and goat over
};
// clang-format on
