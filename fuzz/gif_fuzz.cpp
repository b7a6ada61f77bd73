// libFuzzer target for the animation reader: the stored Image.Data block and
// the GIF stream inside it, each read image then composed frame by frame, in
// the player's order and back to the start. The first input byte picks whether
// the rest is a whole block or a bare stream, so that the game's own GIF makes
// a good seed. Built and run by fuzz/run-fuzz gif, never by the ordinary build.
#include "platform/pictures/GifComposer.h"
#include "platform/pictures/GifImage.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    TGIFImage image;
    try {
        if (data[0] % 2 == 0)
            ReadStoredGIFImage(image, rest);
        else
            image.LoadFromStream(rest);
    } catch (const std::runtime_error&) {
        return 0; // refusing malformed data with a reason is the expected outcome
    }
    GifComposer composer(image);
    for (int k = 0; k < image.FrameCount(); ++k)
        composer.FramePicture(k);
    if (image.FrameCount() > 0) composer.FramePicture(0);
    return 0;
}
