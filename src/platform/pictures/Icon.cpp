// Decoding a Windows icon file. The image is a bitmap header, a palette for
// the paletted depths, the colour rows and then the 1-bit AND mask, both
// bottom-up with rows padded to four bytes; the header's height counts both.
// Every offset is checked against the file before it is read.
#include "platform/pictures/Icon.h"

#include "platform/drawing/Surface.h"
#include "platform/pictures/LittleEndian.h"

#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void Refuse(const std::string& what) {
    throw std::runtime_error("malformed icon: " + what);
}

std::size_t RowBytes(std::size_t width, std::size_t bits) {
    return (width * bits + 31) / 32 * 4;
}

struct Image {
    std::span<const std::uint8_t> bytes; // from the bitmap header to the end of the image
    int width = 0;
    int height = 0;
    unsigned bits = 0;
};

// Finds the first image of the directory and reads its bitmap header.
Image LocateImage(std::span<const std::uint8_t> f) {
    if (f.size() < 6 + 16) Refuse("file of " + std::to_string(f.size()) + " bytes is too short");
    if (ReadLe16(&f[0]) != 0 || ReadLe16(&f[2]) != 1) Refuse("not an icon file");
    if (ReadLe16(&f[4]) == 0) Refuse("no image in the directory");
    const std::size_t size = ReadLe32(&f[6 + 8]), offset = ReadLe32(&f[6 + 12]);
    if (offset > f.size() || size > f.size() - offset)
        Refuse("image of " + std::to_string(size) + " bytes at offset " + std::to_string(offset) +
               " runs past the file's " + std::to_string(f.size()) + " bytes");
    Image img{f.subspan(offset, size)};
    const auto& b = img.bytes;
    if (b.size() >= 4 && b[0] == 0x89 && b[1] == 'P') Refuse("PNG images are not supported");
    if (b.size() < 40 || ReadLe32(&b[0]) < 40 || ReadLe32(&b[0]) > b.size())
        Refuse("bitmap header missing or truncated");
    const auto w = static_cast<std::int32_t>(ReadLe32(&b[4])),
               h2 = static_cast<std::int32_t>(ReadLe32(&b[8]));
    img.bits = ReadLe16(&b[14]);
    if (w <= 0 || w > 256 || h2 <= 0 || h2 > 512 || h2 % 2 != 0)
        Refuse("image of " + std::to_string(w) + " x " + std::to_string(h2) + "/2 pixels");
    if (ReadLe16(&b[12]) != 1 || ReadLe32(&b[16]) != 0) Refuse("compressed or multi-plane bitmap");
    if (img.bits != 1 && img.bits != 4 && img.bits != 8 && img.bits != 24 && img.bits != 32)
        Refuse(std::to_string(img.bits) + " bits a pixel");
    img.width = w;
    img.height = h2 / 2;
    return img;
}

// Where the palette, the colour rows and the mask lie within the image, once
// the image is known to hold all of them.
struct Layout {
    std::size_t colours = 0;
    std::size_t paletteAt = 0, pixelsAt = 0, maskAt = 0;
    std::size_t xorRow = 0, andRow = 0;
};

Layout Measure(const Image& img) {
    const auto& b = img.bytes;
    Layout l;
    if (img.bits <= 8) {
        l.colours = ReadLe32(&b[32]) ? ReadLe32(&b[32]) : (1u << img.bits);
        if (l.colours > (1u << img.bits)) Refuse(std::to_string(l.colours) + " palette entries");
    }
    l.paletteAt = ReadLe32(&b[0]);
    l.pixelsAt = l.paletteAt + l.colours * 4;
    l.xorRow = RowBytes(img.width, img.bits);
    l.andRow = RowBytes(img.width, 1);
    l.maskAt = l.pixelsAt + l.xorRow * img.height;
    const std::size_t needed = l.maskAt + l.andRow * img.height;
    if (needed > b.size())
        Refuse("image data of " + std::to_string(b.size()) + " bytes is shorter than the " +
               std::to_string(needed) + " its header needs");
    return l;
}

// The B, G, R bytes of pixel x of a colour row. In paletted rows the leftmost
// pixel sits in the highest bits of its byte.
const std::uint8_t* PixelBgr(const Image& img, const Layout& l, const std::uint8_t* row, int x) {
    if (img.bits > 8) return row + static_cast<std::size_t>(x) * (img.bits / 8);
    const std::size_t bit = static_cast<std::size_t>(x) * img.bits;
    const unsigned shift = 8 - img.bits - bit % 8;
    const unsigned index = (row[bit / 8] >> shift) & ((1u << img.bits) - 1);
    if (index >= l.colours)
        Refuse("pixel uses palette entry " + std::to_string(index) + " of " +
               std::to_string(l.colours));
    return &img.bytes[l.paletteAt + index * 4];
}

} // namespace

TIcon::TIcon(std::span<const std::uint8_t> ico) : file_(ico.begin(), ico.end()) {
    const Image img = LocateImage(file_);
    const Layout l = Measure(img);
    width_ = img.width;
    height_ = img.height;
    rgba_.resize(static_cast<std::size_t>(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y) {
        const std::size_t up = static_cast<std::size_t>(height_ - 1 - y); // rows are bottom-up
        const std::uint8_t* row = &img.bytes[l.pixelsAt + up * l.xorRow];
        const std::uint8_t* mask = &img.bytes[l.maskAt + up * l.andRow];
        for (int x = 0; x < width_; ++x) {
            const std::uint8_t* bgr = PixelBgr(img, l, row, x);
            std::uint8_t* out = rgba_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
            out[0] = bgr[2];
            out[1] = bgr[1];
            out[2] = bgr[0];
            out[3] = ((mask[x / 8] >> (7 - x % 8)) & 1) ? 0 : 255;
        }
    }
}

void TIcon::Draw(Surface& surface, int x, int y) const {
    for (int row = 0; row < height_; ++row)
        for (int col = 0; col < width_; ++col)
            if (!Transparent(col, row)) surface.SetPixel(x + col, y + row, ColorAt(col, row));
}
