// An adaptive colour table made for a set of pictures, with some colours
// pinned so that the flat colours of the board come through exactly.
#pragma once
#include "platform/drawing/Surface.h"

#include <unordered_map>
#include <vector>

namespace animation {

class Palette {
  public:
    // A table of 256 entries: black at 0, 254 and 255, and in between 253
    // further distinct colours (so 254 distinct in all), chosen by median cut
    // and a few rounds of refinement over the colours of all the pictures
    // together, without dithering. Every pinned colour is an entry of its own.
    // If the pictures hold fewer colours, unused greys fill the table.
    static Palette Make(const std::vector<Surface>& pictures, const std::vector<TColor>& pinned);

    const std::vector<TColor>& Colors() const { return colors_; }
    // The entry nearest to `c` (the first of equals), among entries 0 to 253.
    std::uint8_t IndexOf(TColor c) const;

  private:
    std::vector<TColor> colors_;
    mutable std::unordered_map<TColor, std::uint8_t> nearest_;
};

} // namespace animation
