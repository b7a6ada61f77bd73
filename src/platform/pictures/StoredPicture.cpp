// Reading and writing the Picture.Data block. The reader trusts no length: each
// one is checked against the bytes that are really there before it is used.
#include "platform/pictures/StoredPicture.h"

#include "platform/pictures/Icon.h"
#include "platform/pictures/JpegImage.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr std::string_view PropertyName = "Picture.Data";
constexpr std::uint8_t RawBytes = 0x0A;
constexpr std::size_t HeaderSize = 1 + PropertyName.size() + 1 + 4; // name, type, length
constexpr std::size_t MaxClassName = 63;

[[noreturn]] void Refuse(const std::string& what) {
    throw std::runtime_error("malformed Picture.Data block: " + what);
}

std::uint32_t U32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24);
}

void PutU32(std::vector<std::uint8_t>& out, std::size_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A class name as it can be shown in a message, its unprintable bytes escaped.
std::string Printable(std::span<const std::uint8_t> name) {
    std::string out;
    for (std::uint8_t c : name) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            const char hex[] = "0123456789ABCDEF";
            out += {'\\', 'x', hex[c >> 4], hex[c & 15]};
        }
    }
    return out;
}

// The block's data after the header, once its framing is checked.
std::span<const std::uint8_t> BlockData(std::span<const std::uint8_t> block) {
    if (block.size() < HeaderSize)
        Refuse("only " + std::to_string(block.size()) + " bytes, shorter than its header");
    if (block[0] != PropertyName.size() ||
        std::string_view(reinterpret_cast<const char*>(&block[1]), PropertyName.size()) !=
            PropertyName)
        Refuse("the property is not named Picture.Data");
    if (block[1 + PropertyName.size()] != RawBytes) Refuse("the value is not a block of raw bytes");
    const std::uint32_t n = U32(&block[HeaderSize - 4]);
    const std::size_t present = block.size() - HeaderSize;
    if (n > present)
        Refuse("block length " + std::to_string(n) + " runs past the " + std::to_string(present) +
               " bytes present");
    if (n < present) Refuse(std::to_string(present - n) + " bytes follow the block");
    return block.subspan(HeaderSize);
}

// Makes the graphic; a payload it refuses makes the whole block refused.
template <class T> std::unique_ptr<TGraphic> Make(std::span<const std::uint8_t> file) {
    try {
        return std::make_unique<T>(file);
    } catch (const std::runtime_error& e) {
        Refuse(e.what());
    }
}

std::unique_ptr<TGraphic> ReadJpeg(std::span<const std::uint8_t> payload) {
    if (payload.size() < 4) Refuse("JPEG payload lacks its length");
    const std::uint32_t m = U32(payload.data());
    if (m > payload.size() - 4)
        Refuse("JPEG length " + std::to_string(m) + " runs past the " +
               std::to_string(payload.size() - 4) + " bytes left in the block");
    if (m < payload.size() - 4)
        Refuse(std::to_string(payload.size() - 4 - m) + " bytes follow the JPEG file");
    return Make<TJPEGImage>(payload.subspan(4));
}

std::vector<std::uint8_t> Stored(std::string_view className, std::span<const std::uint8_t> head,
                                 std::span<const std::uint8_t> payload) {
    const std::size_t n = 1 + className.size() + head.size() + payload.size();
    std::vector<std::uint8_t> out;
    out.reserve(HeaderSize + n);
    out.push_back(static_cast<std::uint8_t>(PropertyName.size()));
    out.insert(out.end(), PropertyName.begin(), PropertyName.end());
    out.push_back(RawBytes);
    PutU32(out, n);
    out.push_back(static_cast<std::uint8_t>(className.size()));
    out.insert(out.end(), className.begin(), className.end());
    out.insert(out.end(), head.begin(), head.end());
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

} // namespace

void ReadStoredPicture(TPicture& picture, std::span<const std::uint8_t> block) {
    const std::span<const std::uint8_t> data = BlockData(block);
    if (data.empty()) Refuse("the block is empty");
    const std::size_t length = data[0];
    if (length > MaxClassName) Refuse("class name of " + std::to_string(length) + " bytes");
    if (length > data.size() - 1) Refuse("class name runs past the block");
    const auto name = data.subspan(1, length);
    const std::string_view className(reinterpret_cast<const char*>(name.data()), name.size());
    const auto payload = data.subspan(1 + length);
    if (className == "TJPEGImage")
        picture.SetGraphic(ReadJpeg(payload));
    else if (className == "TIcon")
        picture.SetGraphic(Make<TIcon>(payload));
    else
        Refuse("unknown graphic class \"" + Printable(name) + "\"");
}

std::vector<std::uint8_t> StoredJpegPicture(std::span<const std::uint8_t> jpeg) {
    std::uint8_t m[4];
    for (int i = 0; i < 4; ++i)
        m[i] = static_cast<std::uint8_t>(jpeg.size() >> (8 * i));
    return Stored("TJPEGImage", m, jpeg);
}

std::vector<std::uint8_t> StoredIconPicture(std::span<const std::uint8_t> ico) {
    return Stored("TIcon", {}, ico);
}
