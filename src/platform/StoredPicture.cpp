// Placeholder until the picture classes exist: a picture stays empty.
#include "platform/StoredPicture.h"

void ReadStoredPicture(TPicture& picture, std::span<const std::uint8_t> /*block*/) {
    picture.SetGraphic(nullptr);
}
