// libFuzzer target for the picture readers: the stored Picture.Data block, the
// JPEG reader and the icon reader, each followed by a draw onto a small
// surface. The first input byte picks the reader, so that whole JPEG and icon
// files make good seeds. Built and run by fuzz/run-fuzz picture, never by the
// ordinary build.
#include "platform/drawing/Surface.h"
#include "platform/pictures/Picture.h"
#include "platform/pictures/StoredPicture.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    TPicture picture;
    try {
        switch (data[0] % 3) {
        case 0:
            ReadStoredPicture(picture, rest);
            break;
        case 1:
            ReadStoredPicture(picture, StoredJpegPicture(rest));
            break;
        case 2:
            ReadStoredPicture(picture, StoredIconPicture(rest));
            break;
        }
        Surface surface(40, 40, clBlack);
        if (const TGraphic* g = picture.Graphic()) g->Draw(surface, -5, 7);
    } catch (const std::runtime_error&) {
        // Refusing malformed data with a reason is the expected outcome.
    }
    return 0;
}
