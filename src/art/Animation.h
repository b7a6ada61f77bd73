// The solution animation as the solution window's definition stores it: the
// Image.Data block of its animation control.
#pragma once
#include <cstdint>
#include <span>

namespace art {

// The Image.Data block: a length byte 10, "Image.Data", the value type 0x0A, a
// 4-byte little-endian block length, a 4-byte little-endian GIF length M, then
// the M bytes of the thirteen-frame GIF89a stream. Read it with
// ReadStoredGIFImage (platform/pictures/GifImage.h).
std::span<const std::uint8_t> SolutionAnimationData();

} // namespace art
