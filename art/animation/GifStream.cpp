// Encodes the animation with giflib, writing each record in the order the
// stream must hold them rather than letting giflib place the extensions.
#include "GifStream.h"

#include <gif_lib.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace animation {

namespace {

// Gets the vector back from UserData, which is the pointer passed to EGifOpen. giflib treats a
// returned count other than the one asked for as a write failure.
int WriteToVector(GifFileType* gif, const GifByteType* data, int count) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + count);
    return count;
}

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// Calls must run in stream order: Screen, Looping, one Frame per picture, then Finish, which
// closes the handle and ends the object's use.
class Encoder {
  public:
    Encoder() {
        int error = 0;
        gif_ = EGifOpen(&bytes_, WriteToVector, &error);
        if (!gif_) Fail(error);
        // Without this giflib writes "GIF87a" unless it sees extensions in its
        // own saved images, which we do not use.
        EGifSetGifVersion(gif_, true);
    }
    // Does its work when an exception skips Finish. Closing still writes into bytes_, which
    // outlives this destructor's body.
    ~Encoder() {
        if (gif_) EGifCloseFile(gif_, nullptr);
    }
    // A copy would close the same handle twice, and its UserData would still point at the first
    // object's bytes_.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void Screen(int width, int height, const std::vector<TColor>& table) {
        std::vector<GifColorType> entries;
        for (TColor c : table)
            entries.push_back({RedOf(c), GreenOf(c), BlueOf(c)});
        // GifMakeMapObject returns null for a count that is not a power of two: 200 entries give
        // null, while 128 give a map that only the ColorCount test rejects.
        std::unique_ptr<ColorMapObject, MapDeleter> map(
            GifMakeMapObject(static_cast<int>(entries.size()), entries.data()));
        if (!map || map->ColorCount != 256) throw std::runtime_error("the table needs 256 colours");
        Check(EGifPutScreenDesc(gif_, width, height, 8, 0, map.get()));
    }

    // NETSCAPE2.0 with loop count 0: repeat forever.
    void Looping() {
        // The array holds 12 bytes with its closing zero; only the 11 letters are written.
        static const GifByteType Identifier[] = "NETSCAPE2.0";
        static const GifByteType Loop[] = {1, 0, 0};
        Check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE));
        Check(EGifPutExtensionBlock(gif_, 11, Identifier));
        Check(EGifPutExtensionBlock(gif_, 3, Loop));
        Check(EGifPutExtensionTrailer(gif_));
    }

    // The delay goes low byte first: 200 becomes 200, 0 and 300 becomes 44, 1. `picture` is the
    // whole screen, with `width` as its row stride.
    void Frame(const TRect& place, int delay, const std::vector<std::uint8_t>& picture, int width) {
        // Disposal 0, no user input, no transparent colour and index 0; written
        // by hand since giflib's own packing puts 0xFF in the index byte.
        const GifByteType control[4] = {0, static_cast<GifByteType>(delay & 0xFF),
                                        static_cast<GifByteType>(delay >> 8), 0};
        Check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, control));
        Check(EGifPutImageDesc(gif_, place.left, place.top, place.width, place.height, false,
                               nullptr));
        for (int y = place.top; y < place.Bottom(); ++y) {
            // EGifPutLine wants a mutable row and masks each pixel to the table's bit depth; with
            // 256 colours the mask is 0xFF, so the indices stay unchanged.
            auto* row = const_cast<GifPixelType*>(picture.data() +
                                                  static_cast<std::size_t>(y) * width + place.left);
            Check(EGifPutLine(gif_, row, place.width));
        }
    }

    std::vector<std::uint8_t> Finish() {
        int error = 0;
        const int result = EGifCloseFile(gif_, &error);
        // Cleared before the result is tested, so that if Fail throws, the destructor does not
        // close the handle again.
        gif_ = nullptr;
        if (result == GIF_ERROR) Fail(error);
        return std::move(bytes_);
    }

  private:
    [[noreturn]] static void Fail(int error) {
        const char* text = GifErrorString(error);
        throw std::runtime_error(std::string("giflib: ") + (text ? text : "unknown error"));
    }
    void Check(int result) {
        // Reads the error from the open handle, so it cannot serve after Finish has closed it.
        if (result == GIF_ERROR) Fail(gif_->Error);
    }

    std::vector<std::uint8_t> bytes_;
    GifFileType* gif_ = nullptr;
};

} // namespace

TRect ChangedRect(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int width,
                  int height) {
    // The bounds start inside out, so the first differing pixel sets all four; if none differs,
    // right stays -1.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            if (a[i] == b[i]) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    if (right < 0) return {};
    // The bounds are inclusive, hence the + 1: changes in columns 3 to 7 give a width of 5.
    return {left, top, right - left + 1, bottom - top + 1};
}

std::vector<std::uint8_t> EncodeAnimation(int width, int height, const std::vector<TColor>& table,
                                          const std::vector<IndexedPicture>& pictures) {
    Encoder e;
    e.Screen(width, height, table);
    e.Looping();
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        const TRect place =
            k == 0 ? TRect{0, 0, width, height}
                   : ChangedRect(pictures[k - 1].indices, pictures[k].indices, width, height);
        if (place.IsEmpty())
            throw std::runtime_error("picture " + std::to_string(k) + " repeats the one before");
        e.Frame(place, pictures[k].delay, pictures[k].indices, width);
    }
    return e.Finish();
}

} // namespace animation
