// The built-in drawings and icons as the tests go through them: each picture's
// accessor, named once by the macro below, and what the tests know of its
// image: its size and, for a drawing, its paper.
#pragma once
#include "art/Pictures.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

struct ArtPicture {
    const char* name;
    std::span<const std::uint8_t> (*block)();
    int width;
    int height;
    // A drawing's paper, the flat colour around its subject; none for icons.
    std::array<int, 3> paper = {};
};

// The accessor's own name serves as the picture's name in a test's report.
#define ART_PICTURE(accessor) #accessor, art::accessor

inline const std::vector<ArtPicture>& Drawings() {
    static const std::vector<ArtPicture> table = {
        {ART_PICTURE(StickStartPicture), 78, 88, {242, 246, 252}},
        {ART_PICTURE(StickFarPicture), 78, 88, {242, 246, 252}},
        {ART_PICTURE(FirePicture), 51, 78, {255, 255, 255}},
        {ART_PICTURE(FerrymanStartPicture), 66, 106, {250, 254, 254}},
        {ART_PICTURE(FerrymanFarPicture), 66, 106, {250, 254, 254}},
        {ART_PICTURE(WolfStartPicture), 84, 63, {255, 255, 255}},
        {ART_PICTURE(WolfFarPicture), 84, 63, {255, 255, 255}},
        {ART_PICTURE(GoatStartPicture), 99, 64, {248, 250, 253}},
        {ART_PICTURE(GoatFarPicture), 99, 64, {248, 250, 253}},
        {ART_PICTURE(CabbagePicture), 72, 40, {255, 255, 255}},
    };
    return table;
}

inline const std::vector<ArtPicture>& Icons() {
    static const std::vector<ArtPicture> table = {
        {ART_PICTURE(RightArrowPicture), 32, 32, {}},
        {ART_PICTURE(LeftArrowPicture), 32, 32, {}},
        {ART_PICTURE(QuestionMarkPicture), 32, 32, {}},
        {ART_PICTURE(ExitIconPicture), 32, 32, {}},
    };
    return table;
}
