// The stored form of a picture in a window definition: the property name
// "Picture.Data", the raw-bytes marker, the block length, then the name of the
// graphic class and its payload. "TJPEGImage" payloads start with their own
// length; "TIcon" payloads are the icon file up to the end of the block.
#pragma once
#include "platform/pictures/Picture.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Replaces the picture's graphic with the one stored in `block`, which keeps
// the block's bytes as `keep` says (a drawing can leave them where they lie; an
// icon decodes at once and keeps a copy). Throws std::runtime_error, saying
// what is wrong, for a malformed block.
void ReadStoredPicture(TPicture& picture, std::span<const std::uint8_t> block,
                       TKeep keep = TKeep::Copy);

// The stored blocks of a JPEG file and of an icon file.
std::vector<std::uint8_t> StoredJpegPicture(std::span<const std::uint8_t> jpeg);
std::vector<std::uint8_t> StoredIconPicture(std::span<const std::uint8_t> ico);
