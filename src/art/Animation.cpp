// Wraps the solution animation's GIF stream in its stored Image.Data block.
// The block is built once, on first use, around the stream compiled into the
// program.
#include "art/Animation.h"

#include "embedded/SolutionAnimationGif.h"
#include "platform/pictures/LittleEndian.h"
#include "platform/pictures/StoredBlock.h"

#include <vector>

namespace art {

namespace {

// The block holds the GIF stream's length, then the stream.
std::vector<std::uint8_t> StoredBlock(std::span<const std::uint8_t> gif) {
    std::vector<std::uint8_t> length;
    AppendLe32(length, static_cast<std::uint32_t>(gif.size()));
    return WriteStoredBlock("Image.Data", {length, gif});
}

} // namespace

std::span<const std::uint8_t> SolutionAnimationData() {
    static const std::vector<std::uint8_t> block =
        StoredBlock({SolutionAnimationGif, SolutionAnimationGifSize});
    return block;
}

} // namespace art
