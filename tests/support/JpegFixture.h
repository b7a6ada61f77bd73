// Small JPEG files made on the spot with libjpeg, and an independent decode to
// compare against, for the picture tests.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

struct JpegOptions {
    int width = 21;
    int height = 13;
    bool grayscale = false;
    bool progressive = false;
};

// A picture of colour ramps, so that every pixel differs from its neighbours.
std::vector<std::uint8_t> MakeJpeg(const JpegOptions& options = {});

// Decodes with libjpeg at full scale, accurate integer IDCT and smooth
// up-sampling to RGB: the decode the program promises.
std::vector<std::uint8_t> ReferenceDecode(std::span<const std::uint8_t> jpeg);
