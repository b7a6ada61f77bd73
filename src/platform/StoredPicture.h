// Reading the stored form of a picture (a window definition's Picture.Data
// block) into a TPicture.
#pragma once
#include "platform/Picture.h"

#include <cstdint>
#include <span>

// Replaces the picture's graphic with the one stored in `block`. Throws
// std::runtime_error, saying what is wrong, for a malformed block.
void ReadStoredPicture(TPicture& picture, std::span<const std::uint8_t> block);
