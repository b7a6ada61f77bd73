// An animated GIF held in memory: its logical screen, its global colour table and
// its frames, each with its place and delay, read with giflib. Composing the
// pictures a player shows is the composer's (GifComposer.h).
#pragma once
#include "platform/drawing/Color.h"
#include "platform/drawing/Rect.h"
#include "platform/pictures/Picture.h"

#include <cstdint>
#include <span>
#include <utility>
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

// The frames of a stream: their places, delays and colour tables, read at once,
// and their pixels, decoded either at once or from the kept stream the first
// time they are asked for. Once read, the only change it ever goes through is
// the one from "still to decode" to "decoded", which no caller can see but in
// Decoded(): the store is what a const image may do lazily.
class GifLazyFrames {
  public:
    GifLazyFrames() = default;
    // `pending` is the stream to decode the pixels from, or empty if `frames`
    // already hold them.
    GifLazyFrames(std::vector<TGIFFrame> frames, std::span<const std::uint8_t> pending)
        : frames_(std::move(frames)), pending_(pending) {}

    std::size_t Count() const { return frames_.size(); }
    // Frame k's place, delay and colours; its indices may be still to decode.
    const TGIFFrame& Layout(std::size_t k) const { return frames_[k]; }
    // Every frame with its pixels, decoded now if they were not yet. A fault
    // in the compressed data throws std::runtime_error and leaves them to
    // decode.
    const std::vector<TGIFFrame>& Decoded() const;
    bool IsDecoded() const { return pending_.empty(); }

  private:
    mutable std::vector<TGIFFrame> frames_;
    mutable std::span<const std::uint8_t> pending_;
};

// The animation. Reading it is all-or-nothing: a malformed stream throws
// std::runtime_error saying what is wrong, and leaves the image as it was.
// Once read it does not change (its pixels may be decoded at first use, which
// changes nothing it answers), so several players may show it at once, each
// composing its pictures with a GifComposer of its own.
//
// The picture of frame k is frames 0 to k laid in order over the logical
// screen, each replacing the pixels it covers except its transparent ones.
// Every frame is left in place after it is shown (the disposal method is not
// consulted). Pixels that no frame has covered yet show the global table's
// background colour, or black without a global table.
class TGIFImage : public TGraphic {
  public:
    // The logical screen's size limit in pixels (a guard against absurd
    // streams; a composed picture is kept in memory). Pixel counts are 64-bit:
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
    // time a frame's pixels are asked for (Frame, Frames, CoveredPixels, or a
    // composer's picture). A fault found only then (damaged compressed data,
    // an index beyond the colour table) throws std::runtime_error from that
    // call.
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
    // What a pixel that no frame has covered shows.
    TColor BackgroundColor() const;

    int FrameCount() const { return static_cast<int>(frames_.Count()); }
    // Frame k as stored, its pixels decoded. Throws std::out_of_range unless
    // 0 <= k < FrameCount().
    const TGIFFrame& Frame(int k) const;
    // Every frame as stored, their pixels decoded.
    const std::vector<TGIFFrame>& Frames() const { return frames_.Decoded(); }
    // Frame k's place, delay and colours as stored, without decoding its
    // pixels (its indices may be still empty). Throws std::out_of_range
    // unless 0 <= k < FrameCount().
    const TGIFFrame& FrameLayout(int k) const;
    // Frame k's delay in hundredths of a second, as stored; decodes nothing.
    int Delay(int k) const { return FrameLayout(k).delay; }
    // Whether the frames' pixels are in memory.
    bool Decoded() const { return frames_.IsDecoded(); }

    // The frame from which composing frame k may start afresh: the last one
    // at or before k that covers the screen with no transparent colour, or -1
    // if composing must start from the background. Throws std::out_of_range
    // for a bad k.
    int RestartFrame(int k) const;
    // Whether every pixel of frame k's picture has been laid by some frame up to
    // k (none still shows the background).
    bool CoversScreen(int k) const { return RestartFrame(k) >= 0; }
    // Which pixels of frame k's picture frames 0 to k have laid (1) and which
    // are still see-through (0): never covered, or transparent in every frame
    // that covers them. Row by row, a byte a pixel of the logical screen.
    std::vector<std::uint8_t> CoveredPixels(int k) const;
    // Draws frame 0's picture, as any graphic draws itself (defined beside the
    // composer, in GifComposer.cpp).
    void Draw(Surface& surface, int x, int y) const override;

  private:
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    int backgroundIndex_ = 0;
    std::vector<TColor> colorTable_;
    GifLazyFrames frames_;
    // For each frame, what RestartFrame answers.
    std::vector<int> restart_;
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
