// The solution animation's Image.Data block, made at build time around the GIF
// stream and compiled into the program, where the solution window reads it.
#include "art/Animation.h"

#include "embedded/SolutionAnimationBlock.h"

namespace art {

std::span<const std::uint8_t> SolutionAnimationData() {
    return {SolutionAnimationBlock, SolutionAnimationBlockSize};
}

} // namespace art
