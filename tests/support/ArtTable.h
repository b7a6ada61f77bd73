// The built-in drawings and icons, as the tests go through them.
#pragma once
#include "art/Pictures.h"

#include <vector>

struct ArtPicture {
    const char* name;
    art::Bytes (*block)();
    int width;
    int height;
};

inline const std::vector<ArtPicture>& Drawings() {
    static const std::vector<ArtPicture> table = {
        {"stick, start side", art::StickStartPicture, 78, 88},
        {"stick, far side", art::StickFarPicture, 78, 88},
        {"fire", art::FirePicture, 51, 78},
        {"ferryman, start side", art::FerrymanStartPicture, 66, 106},
        {"ferryman, far side", art::FerrymanFarPicture, 66, 106},
        {"wolf, start side", art::WolfStartPicture, 84, 63},
        {"wolf, far side", art::WolfFarPicture, 84, 63},
        {"goat, start side", art::GoatStartPicture, 99, 64},
        {"goat, far side", art::GoatFarPicture, 99, 64},
        {"cabbage", art::CabbagePicture, 72, 40},
    };
    return table;
}

inline const std::vector<ArtPicture>& Icons() {
    static const std::vector<ArtPicture> table = {
        {"right arrow", art::RightArrowPicture, 32, 32},
        {"left arrow", art::LeftArrowPicture, 32, 32},
        {"question mark", art::QuestionMarkPicture, 32, 32},
        {"exit icon", art::ExitIconPicture, 32, 32},
    };
    return table;
}
