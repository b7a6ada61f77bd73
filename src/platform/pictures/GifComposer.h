// Composing the pictures of an animation's frames the way a player shows them,
// a step at a time, and finding what each step changes.
#pragma once
#include "platform/drawing/Color.h"
#include "platform/drawing/Rect.h"
#include "platform/pictures/GifImage.h"

#include <cstdint>
#include <vector>

class Surface;

// One player's composing of a TGIFImage: it keeps the last composed picture,
// so that stepping to the next frame lays just that frame, and stepping back to
// the start restarts from the last frame at or before it that covers the whole
// screen opaquely; a player that steps once a frame never composes from
// scratch. Once the changed boxes are known, a step lays only what lies in
// them. The image is only read; it must outlive the composer and not be read
// again while the composer lives. Each player of the same image has a composer
// of its own.
class GifComposer {
  public:
    explicit GifComposer(const TGIFImage& image);

    const TGIFImage& Image() const { return *image_; }

    // Where the picture of frame k differs from the picture before it in
    // playing order (frame k - 1; for frame 0, the last frame): a few boxes that
    // do not overlap and cover every pixel that changes, its colour or whether
    // it is see-through, and few that do not. The first call decodes the frames
    // and composes each picture once to find them. Empty for a bad k, and for
    // an animation of one frame.
    const std::vector<TRect>& ChangedBoxes(int k);

    // The composed picture of frame k: ScreenWidth() x ScreenHeight() pixels
    // as 0x00RRGGBB, row by row. The reference stays valid until the next call
    // that composes another frame. Throws std::out_of_range for a bad k.
    const std::vector<std::uint32_t>& FramePicture(int k);
    // Draws the composed picture of frame k with its top-left pixel at (x, y).
    void DrawFrame(Surface& surface, int x, int y, int k);

  private:
    // Brings the composed picture to frame k's.
    void Compose(int k);
    template <typename Pixel>
    void ComposeInto(std::vector<Pixel>& picture, Pixel background, int k);
    void FindChanges();

    const TGIFImage* image_;

    // The composed picture of frame composedIndex_. Where every frame takes its
    // colours from one table that also holds the background colour, it is
    // kept as indices into that table (`palette_`), a quarter of the memory
    // to go through at each step; colours are then worked out for the
    // picture FramePicture is asked for, in `colours_`. Otherwise `colours_`
    // is the composed picture itself.
    bool indexed_ = false;
    std::vector<TColor> palette_;
    std::uint8_t backgroundSlot_ = 0;
    std::vector<std::uint8_t> indices_;
    std::vector<std::uint32_t> colours_;
    int composedIndex_ = -1;
    int coloursIndex_ = -1;

    // What ChangedBoxes answers, found at its first call.
    std::vector<std::vector<TRect>> changes_;
    bool changesFound_ = false;
};
