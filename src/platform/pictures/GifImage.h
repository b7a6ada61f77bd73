// An animated GIF held in memory: its logical screen, its global colour table and
// its frames, each with its place and delay, read with giflib. It also composes
// the picture of any frame the way a player of animations shows it.
#pragma once
#include "platform/drawing/Color.h"
#include "platform/drawing/Rect.h"
#include "platform/pictures/Picture.h"

#include <cstdint>
#include <span>
#include <vector>

// When the compressed pixels of a stream are decoded.
enum class TGIFDecoding {
    // While the stream is read.
    Now,
    // The first time a frame's pixels are asked for, as a drawing is decoded at
    // its first paint: an animation that is never shown costs no decoding.
    AtFirstUse,
};

// One image of the stream, as stored: where it lies and what it holds.
struct TGIFFrame {
    // Its rectangle in the logical screen; always inside the screen.
    TRect place;
    // How long it stays on show, in hundredths of a second, as stored (0 when
    // the frame has no graphic control extension).
    int delay = 0;
    // The colour index that lets the picture beneath show through, or -1.
    int transparentIndex = -1;
    // The colours its indices stand for: its local table, else the global one.
    std::vector<TColor> colors;
    // place.width * place.height colour indices, row by row from the top,
    // already put in display order for an interlaced frame.
    std::vector<std::uint8_t> indices;
};

// The animation. Reading it is all-or-nothing: a malformed stream throws
// std::runtime_error saying what is wrong, and leaves the image as it was.
//
// Composing: the picture of frame k is frames 0 to k laid in order over the
// logical screen, each replacing the pixels it covers except its transparent
// ones. Every frame is left in place after it is shown (the disposal method
// is not consulted). Pixels that no frame has covered yet show the global
// table's background colour, or black without a global table.
class TGIFImage : public TGraphic {
  public:
    // The logical screen's size limit in pixels (a guard against absurd
    // streams; the composed picture is kept in memory). Pixel counts are 64-bit:
    // a long has 32 bits on Windows, too few for 65535 x 65535.
    static constexpr std::int64_t MaxScreenPixels = 4096 * 4096;
    // Guards of the same kind on what all the frames hold together.
    static constexpr int MaxFrames = 4096;
    static constexpr std::int64_t MaxFramePixels = 256 * 1024 * 1024;

    // Replaces the contents with the GIF stream `gif`, from its signature
    // "GIF87a" or "GIF89a" to its trailer; bytes after the trailer are ignored.
    //
    // With TGIFDecoding::AtFirstUse the stream is walked at once, its screen,
    // colour tables, frames' places and delays read and every record and size
    // checked, but the compressed pixels are only stepped over; the stream is
    // kept where it lies (`gif` must outlive the image) and decoded the first
    // time a frame's pixels are asked for (Frame, FramePicture, DrawFrame). A
    // fault found only then (damaged compressed data, an index beyond the
    // colour table) throws std::runtime_error from that call.
    void LoadFromStream(std::span<const std::uint8_t> gif,
                        TGIFDecoding decoding = TGIFDecoding::Now);
    // Forgets every frame; the logical screen becomes 0 x 0.
    void Clear();

    // The logical screen, which every composed picture fills.
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    int Width() const override { return screenWidth_; }
    int Height() const override { return screenHeight_; }

    // The global colour table as 0x00RRGGBB, in index order; empty if none.
    const std::vector<TColor>& ColorTable() const { return colorTable_; }
    int BackgroundIndex() const { return backgroundIndex_; }

    int FrameCount() const { return static_cast<int>(frames_.size()); }
    // Frame k as stored, its pixels decoded. Throws std::out_of_range unless
    // 0 <= k < FrameCount().
    const TGIFFrame& Frame(int k) const;
    // Frame k's delay in hundredths of a second, as stored; decodes nothing.
    int Delay(int k) const { return Layout(k).delay; }
    // Whether the frames' pixels are in memory.
    bool Decoded() const { return pending_.empty(); }

    // Where the picture of frame k differs from the picture before it in
    // playing order (frame k - 1; for frame 0, the last frame): a few boxes that
    // do not overlap and cover every pixel that changes, its colour or whether
    // it is see-through, and few that do not. The first call decodes the frames
    // and composes each picture once to find them. Empty for a bad k, and for
    // an animation of one frame.
    const std::vector<TRect>& ChangedBoxes(int k) const;

    // The composed picture of frame k: ScreenWidth() x ScreenHeight() pixels
    // as 0x00RRGGBB, row by row. The reference stays valid until the next call
    // that composes another frame. Throws std::out_of_range for a bad k.
    //
    // The last composed picture is kept, so stepping to the next frame lays
    // just that frame, and stepping back to the start restarts from the last
    // frame at or before k that covers the whole screen opaquely; a player
    // that steps once a frame never composes from scratch. Once the changed
    // boxes are known, a step lays only what lies in them.
    const std::vector<std::uint32_t>& FramePicture(int k) const;
    // Whether every pixel of frame k's picture has been laid by some frame up to
    // k (none still shows the background).
    bool CoversScreen(int k) const;
    // Which pixels of frame k's picture frames 0 to k have laid (1) and which
    // are still see-through (0): never covered, or transparent in every frame
    // that covers them. Same layout as FramePicture(k).
    std::vector<std::uint8_t> CoveredPixels(int k) const;
    // Draws the composed picture of frame k with its top-left pixel at (x, y).
    void DrawFrame(Surface& surface, int x, int y, int k) const;
    // Draws frame 0's picture, as any graphic draws itself.
    void Draw(Surface& surface, int x, int y) const override;

  private:
    // Frame k's place and delay, whether or not its pixels are decoded.
    const TGIFFrame& Layout(int k) const;
    // Decodes the kept stream, if it has not been yet.
    void Decode() const;
    TColor BackgroundColor() const;

    // Composing (GifComposing.cpp).
    // Forgets every composed picture and works out afresh how to compose.
    void ResetComposing();
    // Brings the composed picture to frame k's.
    void Compose(int k) const;
    template <typename Pixel>
    void ComposeInto(std::vector<Pixel>& picture, Pixel background, int k) const;
    void FindChanges() const;

    int screenWidth_ = 0;
    int screenHeight_ = 0;
    int backgroundIndex_ = 0;
    std::vector<TColor> colorTable_;
    // The frames; their indices are filled in by Decode where the decoding was
    // put off, which changes nothing else of them.
    mutable std::vector<TGIFFrame> frames_;
    // The stream whose pixels are still to be decoded, or empty.
    mutable std::span<const std::uint8_t> pending_;
    // For each frame, the frame from which composing it starts afresh: the last
    // one at or before it that covers the screen with no transparent colour,
    // or -1 if composing must start from the background.
    std::vector<int> restart_;

    // The composed picture of frame composedIndex_. Where every frame takes its
    // colours from one table that also holds the background colour, it is
    // kept as indices into that table (`palette_`), a quarter of the memory
    // to go through at each step; colours are then worked out for the
    // picture FramePicture is asked for, in `colours_`. Otherwise `colours_`
    // is the composed picture itself.
    bool indexed_ = false;
    std::vector<TColor> palette_;
    std::uint8_t backgroundSlot_ = 0;
    mutable std::vector<std::uint8_t> indices_;
    mutable std::vector<std::uint32_t> colours_;
    mutable int composedIndex_ = -1;
    mutable int coloursIndex_ = -1;

    // What ChangedBoxes answers, found at its first call.
    mutable std::vector<std::vector<TRect>> changes_;
    mutable bool changesFound_ = false;
};

// Reads an animation control's stored Image.Data block into `image`: the
// property name (a length byte 10, then "Image.Data"), the value type 0x0A, a
// 4-byte little-endian block length, then the block itself: a 4-byte
// little-endian GIF length M and M bytes of GIF stream. M = 0 leaves the image
// without frames. Throws std::runtime_error, saying what is wrong, for a
// malformed block or stream; `image` is then unchanged. With
// TGIFDecoding::AtFirstUse, `block` must outlive the image (see LoadFromStream).
void ReadStoredGIFImage(TGIFImage& image, std::span<const std::uint8_t> block,
                        TGIFDecoding decoding = TGIFDecoding::Now);
