// Reading and writing the Picture.Data block: the class name of the graphic
// and its payload, inside a stored block whose framing StoredBlock checks.
#include "platform/pictures/StoredPicture.h"

#include "platform/pictures/Icon.h"
#include "platform/pictures/JpegImage.h"
#include "platform/pictures/LittleEndian.h"
#include "platform/pictures/Printable.h"
#include "platform/pictures/StoredBlock.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr std::string_view PropertyName = "Picture.Data";
constexpr std::size_t MaxClassName = 63;

[[noreturn]] void Refuse(const std::string& what) {
    RefuseStoredBlock(PropertyName, what);
}

// Makes the graphic; a payload it refuses makes the whole block refused.
template <class T, class... Options>
std::unique_ptr<TGraphic> Make(std::span<const std::uint8_t> file, Options... options) {
    // A std::runtime_error from the constructor is thrown again with the block's prefix, as in
    // "malformed Picture.Data block: malformed icon: not an icon file". Other exceptions, such as
    // std::bad_alloc, pass through unchanged.
    try {
        return std::make_unique<T>(file, options...);
    } catch (const std::runtime_error& e) {
        Refuse(e.what());
    }
}

std::unique_ptr<TGraphic> ReadJpeg(std::span<const std::uint8_t> payload, TKeep keep) {
    // Also keeps size() - 4 below from wrapping round.
    if (payload.size() < 4) Refuse("JPEG payload lacks its length");
    const std::uint32_t m = ReadLe32(payload.data());
    if (m > payload.size() - 4)
        Refuse("JPEG length " + std::to_string(m) + " runs past the " +
               std::to_string(payload.size() - 4) + " bytes left in the block");
    // The JPEG must fill the payload exactly. A length of 0 with nothing after it passes and makes
    // an empty picture.
    if (m < payload.size() - 4)
        Refuse(std::to_string(payload.size() - 4 - m) + " bytes follow the JPEG file");
    // With TKeep::InPlace the graphic goes on pointing into the block, which must then outlive it.
    return Make<TJPEGImage>(payload.subspan(4), keep);
}

// Lays out the class name's length byte, the name, `head` and `payload`. The spans over locals are
// good enough because WriteStoredBlock copies the bytes before it returns.
std::vector<std::uint8_t> Stored(std::string_view className, std::span<const std::uint8_t> head,
                                 std::span<const std::uint8_t> payload) {
    const std::uint8_t length = static_cast<std::uint8_t>(className.size());
    const auto name = std::as_bytes(std::span(className.data(), className.size()));
    return WriteStoredBlock(PropertyName,
                            {std::span(&length, 1),
                             {reinterpret_cast<const std::uint8_t*>(name.data()), name.size()},
                             head,
                             payload});
}

} // namespace

void ReadStoredPicture(TPicture& picture, std::span<const std::uint8_t> block, TKeep keep) {
    const std::span<const std::uint8_t> data = ReadStoredBlock(block, PropertyName);
    // data[0] and data.size() - 1 below both need at least one byte.
    if (data.empty()) Refuse("the block is empty");
    const std::size_t length = data[0];
    if (length > MaxClassName) Refuse("class name of " + std::to_string(length) + " bytes");
    // A name that ends exactly at the block's end passes and leaves an empty payload, for the
    // graphic's own reader to judge.
    if (length > data.size() - 1) Refuse("class name runs past the block");
    const auto name = data.subspan(1, length);
    const std::string_view className(reinterpret_cast<const char*>(name.data()), name.size());
    const auto payload = data.subspan(1 + length);
    // The graphic is built before SetGraphic runs, so a refused block leaves the picture with the
    // graphic it had.
    if (className == "TJPEGImage")
        picture.SetGraphic(ReadJpeg(payload, keep));
    else if (className == "TIcon")
        picture.SetGraphic(Make<TIcon>(payload));
    else
        Refuse("unknown graphic class \"" + Printable(name) + "\"");
}

// A JPEG of 1000 bytes is stored with its own length 1000 inside a block of length 1 + 10 + 4 +
// 1000 = 1015, or 1033 bytes with the 18-byte header.
std::vector<std::uint8_t> StoredJpegPicture(std::span<const std::uint8_t> jpeg) {
    std::vector<std::uint8_t> m;
    AppendLe32(m, static_cast<std::uint32_t>(jpeg.size()));
    return Stored("TJPEGImage", m, jpeg);
}

std::vector<std::uint8_t> StoredIconPicture(std::span<const std::uint8_t> ico) {
    return Stored("TIcon", {}, ico);
}
