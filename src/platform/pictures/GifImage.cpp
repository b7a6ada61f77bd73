// Reading a GIF stream with giflib's record-by-record interface, checking every
// size before anything is allocated.
#include "platform/pictures/GifImage.h"

#include "platform/pictures/GifFramePixels.h"
#include "platform/pictures/LittleEndian.h"
#include "platform/pictures/Printable.h"
#include "platform/pictures/StoredBlock.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The bytes giflib reads from, and how far it has come.
struct MemoryReader {
    // giflib gets a pointer to this struct and hands it back through UserData, so it must stay at
    // one address while the decoder is open.
    std::span<const std::uint8_t> bytes;
    std::size_t offset = 0;
};

// Serves as giflib's read callback. At the end of the bytes it returns fewer than asked: with 10
// left and 256 wanted it copies 10 and returns 10, and the next call returns 0. giflib takes a
// short count as a failed read.
int ReadFromMemory(GifFileType* gif, GifByteType* out, int count) {
    auto* reader = static_cast<MemoryReader*>(gif->UserData);
    if (count <= 0) return 0;
    // The offset grows only by what was copied, so it never passes the size and this subtraction
    // cannot wrap.
    const std::size_t left = reader->bytes.size() - reader->offset;
    const std::size_t n = std::min(left, static_cast<std::size_t>(count));
    if (n > 0) std::memcpy(out, reader->bytes.data() + reader->offset, n);
    reader->offset += n;
    return static_cast<int>(n);
}

// Closes the decoder on every way out, including when a throw unwinds the reader. The close error
// is dropped, since a deleter has nobody to report it to.
struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error("GIF stream: " + what);
}

// The offset is how far giflib has read, which may be past the faulty byte, so the message says
// only "near".
[[noreturn]] void FailGiflib(int error, const MemoryReader& reader) {
    // giflib words its errors for files; say the two common ones our way.
    std::string text;
    if (error == D_GIF_ERR_READ_FAILED)
        text = "the stream ends too soon";
    else if (error == D_GIF_ERR_NOT_GIF_FILE)
        text = "no GIF87a or GIF89a signature";
    else if (const char* t = GifErrorString(error))
        text = t;
    else
        text = "giflib error " + std::to_string(error);
    Fail(text + " (near byte " + std::to_string(reader.offset) + ")");
}

// giflib looks at the first three bytes only; we take the two versions there
// are, and nothing else.
void CheckSignature(std::span<const std::uint8_t> bytes) {
    // Takes at most six bytes, so a shorter stream is not read past its end.
    const std::string start(bytes.begin(), bytes.begin() + std::min<std::size_t>(bytes.size(), 6));
    for (const std::string_view version : {"GIF87a", "GIF89a"}) {
        if (start == version) return;
        // A stream cut inside its signature counts as truncated, not as foreign: "GIF8" or no
        // bytes at all begins a version and fails here, while "PNG" begins neither and falls
        // through to the last message.
        if (start.size() < 6 && version.starts_with(start))
            Fail("the stream ends too soon (near byte " + std::to_string(start.size()) + ")");
    }
    Fail("no GIF87a or GIF89a signature (the stream starts with \"" +
         Printable(bytes.first(start.size())) + "\")");
}

std::vector<TColor> ToColors(const ColorMapObject* map) {
    std::vector<TColor> colors;
    // No table gives an empty vector, which ReadFrame and BackgroundColor take as the sign that
    // there is none.
    if (!map) return colors;
    for (int i = 0; i < map->ColorCount; ++i) {
        const GifColorType& c = map->Colors[i];
        colors.push_back(RGB(c.Red, c.Green, c.Blue));
    }
    return colors;
}

// The rows of an image in the order the stream stores them.
std::vector<int> StoredRowOrder(int height, bool interlaced) {
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    // Four passes that together visit each row once. For height 10 they give 0 8, then 4, then 2
    // 6, then 1 3 5 7 9. In a very low image the later passes start beyond the last row and add
    // nothing.
    static constexpr int Start[] = {0, 4, 2, 1};
    static constexpr int Step[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = Start[pass]; y < height; y += Step[pass])
            rows.push_back(y);
    return rows;
}

// Everything read so far, handed to the image only once the trailer is reached.
struct Stream {
    int width = 0;
    int height = 0;
    int background = 0;
    std::vector<TColor> global;
    std::vector<TGIFFrame> frames;
};

// Walks one stream once, from signature to trailer. Read moves the result out, so a reader serves
// a single call, and it must not be moved after Open because giflib then holds the address of
// reader_.
class StreamReader {
  public:
    // With `decode` false the compressed pixels are stepped over unread and
    // the frames come without indices.
    StreamReader(std::span<const std::uint8_t> bytes, bool decode)
        : reader_{bytes}, decode_(decode) {}

    // Only the trailer record ends the loop normally. A stream that stops before it makes the next
    // giflib call fail, and so throws instead of returning the frames read so far.
    Stream Read() {
        Open();
        for (;;) {
            GifRecordType type = UNDEFINED_RECORD_TYPE;
            Check(DGifGetRecordType(gif_.get(), &type));
            if (type == IMAGE_DESC_RECORD_TYPE)
                ReadFrame();
            else if (type == EXTENSION_RECORD_TYPE)
                ReadExtension();
            else if (type == TERMINATE_RECORD_TYPE)
                break;
            else
                Fail("unexpected record (near byte " + std::to_string(reader_.offset) + ")");
        }
        return std::move(stream_);
    }

  private:
    // The error code is kept in the giflib handle, so this works only once Open has set gif_. Open
    // reports its own failure from a local variable.
    void Check(int result) {
        if (result == GIF_ERROR) FailGiflib(gif_->Error, reader_);
    }

    void Open() {
        CheckSignature(reader_.bytes);
        int error = 0;
        gif_.reset(DGifOpen(&reader_, ReadFromMemory, &error));
        if (!gif_) FailGiflib(error, reader_);
        const std::int64_t w = gif_->SWidth, h = gif_->SHeight;
        if (w <= 0 || h <= 0) Fail("the logical screen is empty");
        // The limit is on the area and not on each side: 5000 x 3000 is 15,000,000 pixels and
        // passes, although one side is over 4096.
        if (w * h > TGIFImage::MaxScreenPixels)
            Fail("the logical screen of " + std::to_string(w) + " x " + std::to_string(h) +
                 " pixels is too large");
        stream_.width = static_cast<int>(w);
        stream_.height = static_cast<int>(h);
        stream_.background = gif_->SBackGroundColor;
        stream_.global = ToColors(gif_->SColorMap);
    }

    // Keeps a graphic control extension for the frame that follows and reads past all other kinds.
    // If several come before one frame, the last one counts.
    void ReadExtension() {
        int code = 0;
        GifByteType* block = nullptr;
        Check(DGifGetExtension(gif_.get(), &code, &block));
        if (code == GRAPHICS_EXT_FUNC_CODE && block) {
            GraphicsControlBlock gcb{};
            // The first byte of a giflib block is its length and the data starts after it. The
            // values are copied out here because the block belongs to giflib and the next call may
            // overwrite it.
            if (DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_ERROR)
                Fail("graphic control extension of " + std::to_string(block[0]) +
                     " bytes instead of 4");
            pending_ = gcb;
        }
        // The remaining sub-blocks must be read up to the terminator, where block becomes null, or
        // the next record would be looked for in the middle of this extension.
        while (block)
            Check(DGifGetExtensionNext(gif_.get(), &block));
    }

    void ReadFrame() {
        Check(DGifGetImageDesc(gif_.get()));
        const GifImageDesc& desc = gif_->Image;
        const int index = static_cast<int>(stream_.frames.size());
        const TRect place{desc.Left, desc.Top, desc.Width, desc.Height};
        if (place.IsEmpty()) Fail("frame " + std::to_string(index) + " is empty");
        // The intersection equals the place only if the frame lies wholly inside: on a screen 100
        // wide, left 90 and width 20 are cut to width 10 and refused. ForEachLaid computes screen
        // positions without clipping, so it depends on this.
        if (place.Intersect({0, 0, stream_.width, stream_.height}) != place)
            Fail("frame " + std::to_string(index) + " lies outside the logical screen");
        // Counted before the indices are allocated, and in both decoding modes. The limit equals
        // sixteen frames of 4096 x 4096, so a seventeenth is refused.
        framePixels_ += static_cast<std::int64_t>(place.width) * place.height;
        if (index >= TGIFImage::MaxFrames || framePixels_ > TGIFImage::MaxFramePixels)
            Fail("more frames than an animation may hold");

        TGIFFrame frame;
        frame.place = place;
        frame.colors = desc.ColorMap ? ToColors(desc.ColorMap) : stream_.global;
        if (frame.colors.empty()) Fail("frame " + std::to_string(index) + " has no colour table");
        frame.delay = pending_.DelayTime;
        frame.transparentIndex = pending_.TransparentColor;
        // A control extension holds for one frame only. Without this reset, a following frame that
        // has none would inherit the delay and transparent index of this one.
        pending_ = NoControl();

        // The compressed blocks are still walked to their end, since the next record starts only
        // after them. The frame is stored with its indices empty.
        if (!decode_) {
            int codeSize = 0;
            GifByteType* block = nullptr;
            Check(DGifGetCode(gif_.get(), &codeSize, &block));
            while (block)
                Check(DGifGetCodeNext(gif_.get(), &block));
            stream_.frames.push_back(std::move(frame));
            return;
        }
        frame.indices.resize(static_cast<std::size_t>(place.width) * place.height);
        // Rows arrive in stored order, but each is written at its display row y, so an interlaced
        // frame ends up in order from top to bottom.
        for (int y : StoredRowOrder(place.height, desc.Interlace))
            Check(DGifGetLine(gif_.get(),
                              frame.indices.data() + static_cast<std::size_t>(y) * place.width,
                              place.width));
        // Later lookups use an index into the colour table without checking it, so a table of 4
        // colours must not meet an index 7. Pixels holding the transparent index are checked too.
        const auto tableSize = frame.colors.size();
        if (std::any_of(frame.indices.begin(), frame.indices.end(),
                        [tableSize](std::uint8_t i) { return i >= tableSize; }))
            Fail("frame " + std::to_string(index) + " uses a colour beyond its table");
        stream_.frames.push_back(std::move(frame));
    }

    static GraphicsControlBlock NoControl() {
        return {DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    }

    MemoryReader reader_;
    bool decode_ = true;
    // Declared after reader_ and so destroyed before it: giflib is closed while the reader it
    // points to still exists.
    GifHandle gif_;
    Stream stream_;
    std::int64_t framePixels_ = 0; // the pixels of all frames so far
    // The graphic control extension that applies to the next frame.
    GraphicsControlBlock pending_ = NoControl();
};

} // namespace

void TGIFImage::LoadFromStream(std::span<const std::uint8_t> gif, TGIFDecoding decoding) {
    const bool now = decoding == TGIFDecoding::Now;
    // The whole stream is read into a local result first. Anything malformed throws here, before a
    // member has been touched.
    Stream s = StreamReader(gif, now).Read();
    screenWidth_ = s.width;
    screenHeight_ = s.height;
    backgroundIndex_ = s.background;
    colorTable_ = std::move(s.global);
    const bool none = s.frames.empty();
    // A stream is kept only when there are pixels left to decode. An image without frames counts
    // as decoded and holds no reference to the caller's bytes.
    frames_ =
        GifLazyFrames(std::move(s.frames), now || none ? std::span<const std::uint8_t>() : gif);
    const std::size_t n = frames_.Count();
    restart_.assign(n, -1);
    for (std::size_t k = 0; k < n; ++k) {
        // Layout is enough here and, unlike Decoded, does not set off the decoding that AtFirstUse
        // puts off.
        const TGIFFrame& f = frames_.Layout(k);
        const bool covers =
            f.place == TRect{0, 0, screenWidth_, screenHeight_} && f.transparentIndex < 0;
        // Each frame that does not cover the screen opaquely inherits the answer of the one
        // before. If only frames 2 and 4 of six cover it, the answers are -1, -1, 2, 2, 4, 4.
        restart_[k] = covers ? static_cast<int>(k) : (k > 0 ? restart_[k - 1] : -1);
    }
}

const std::vector<TGIFFrame>& GifLazyFrames::Decoded() const {
    if (pending_.empty()) return frames_;
    Stream s = StreamReader(pending_, true).Read();
    // The same bytes walked again: the same frames, now with their pixels.
    if (s.frames.size() != frames_.size()) Fail("the stream changed since it was read");
    // Only the indices are moved in. The frames stay where they are, so references handed out
    // earlier by Layout remain valid and now show the pixels.
    for (std::size_t k = 0; k < frames_.size(); ++k)
        frames_[k].indices = std::move(s.frames[k].indices);
    // Cleared last: if the second walk throws, the stream is still pending and the next call tries
    // again.
    pending_ = {};
    return frames_;
}

void TGIFImage::Clear() {
    *this = TGIFImage();
}

const TGIFFrame& TGIFImage::FrameLayout(int k) const {
    // Tested while k is still signed, as a negative k would turn into a huge index in the cast.
    // Frame and RestartFrame rely on this check.
    if (k < 0 || k >= FrameCount())
        throw std::out_of_range("GIF image: no frame " + std::to_string(k));
    return frames_.Layout(static_cast<std::size_t>(k));
}

const TGIFFrame& TGIFImage::Frame(int k) const {
    FrameLayout(k); // checks k
    return Frames()[static_cast<std::size_t>(k)];
}

int TGIFImage::RestartFrame(int k) const {
    FrameLayout(k); // checks k
    return restart_[static_cast<std::size_t>(k)];
}

TColor TGIFImage::BackgroundColor() const {
    const auto i = static_cast<std::size_t>(backgroundIndex_);
    // An index beyond the table also gives black, for example index 200 with a table of 16
    // colours.
    return i < colorTable_.size() ? colorTable_[i] : clBlack;
}

std::vector<std::uint8_t> TGIFImage::CoveredPixels(int k) const {
    // Asked first, so that a bad k throws before the mask is allocated and a fully covered picture
    // is answered without decoding any pixels.
    const bool all = CoversScreen(k);
    std::vector<std::uint8_t> covered(static_cast<std::size_t>(screenWidth_) * screenHeight_,
                                      all ? 1 : 0);
    if (all) return covered;
    // Starts at frame 0 because no frame up to k covers the screen by itself. Marks are only ever
    // set, since later frames never uncover a pixel.
    for (int j = 0; j <= k; ++j)
        ForEachLaid(Frames()[static_cast<std::size_t>(j)], screenWidth_,
                    [&](std::size_t at, std::uint8_t) { covered[at] = 1; });
    return covered;
}

void ReadStoredGIFImage(TGIFImage& image, std::span<const std::uint8_t> block,
                        TGIFDecoding decoding) {
    constexpr std::string_view Property = "Image.Data";
    const std::span<const std::uint8_t> data = ReadStoredBlock(block, Property);
    if (data.size() < 4)
        RefuseStoredBlock(Property, "the block is too short to hold the GIF length");
    const std::uint32_t gifLength = ReadLe32(data.data());
    // The size is at least 4 here, so the subtraction cannot wrap. A block of 104 bytes must state
    // a GIF length of exactly 100.
    if (gifLength != data.size() - 4)
        RefuseStoredBlock(Property, "the GIF length " + std::to_string(gifLength) +
                                        " does not fill the block of " +
                                        std::to_string(data.size()) + " bytes");
    // Reading into a separate image leaves the caller's one untouched if the stream throws. A
    // length of 0 skips the reading, and the empty image then replaces the old contents.
    TGIFImage read;
    if (gifLength > 0) read.LoadFromStream(data.subspan(4), decoding);
    image = std::move(read);
}
