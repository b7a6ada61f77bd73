// Wraps the solution animation's GIF stream in its stored Image.Data block.
// The block is built once, on first use, around the stream compiled into the
// program.
#include "art/Animation.h"

#include "embedded/SolutionAnimationGif.h"

#include <string_view>
#include <vector>

namespace art {

namespace {

std::vector<std::uint8_t> StoredBlock(std::span<const std::uint8_t> gif) {
    constexpr std::string_view Name = "Image.Data";
    std::vector<std::uint8_t> block;
    block.reserve(1 + Name.size() + 1 + 8 + gif.size());
    block.push_back(static_cast<std::uint8_t>(Name.size()));
    block.insert(block.end(), Name.begin(), Name.end());
    block.push_back(0x0A); // a block of raw bytes follows
    auto le32 = [&block](std::size_t v) {
        for (int i = 0; i < 4; ++i)
            block.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    le32(gif.size() + 4); // the block: the GIF length, then the stream
    le32(gif.size());
    block.insert(block.end(), gif.begin(), gif.end());
    return block;
}

} // namespace

std::span<const std::uint8_t> SolutionAnimationData() {
    static const std::vector<std::uint8_t> block =
        StoredBlock({SolutionAnimationGif, SolutionAnimationGifSize});
    return block;
}

} // namespace art
