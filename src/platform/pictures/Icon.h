// An icon picture: a Windows icon file kept as stored, its first image decoded
// at once into colours and a transparency mask, and drawn through that mask.
#pragma once
#include "platform/drawing/Color.h"
#include "platform/pictures/Picture.h"

#include <cstdint>
#include <span>
#include <vector>

class TIcon : public TGraphic {
  public:
    // Keeps the icon file `ico` and decodes its first image (uncompressed
    // bitmaps of 1, 4, 8, 24 or 32 bits a pixel with their AND mask). Throws
    // std::runtime_error, saying what is wrong, for a malformed file.
    explicit TIcon(std::span<const std::uint8_t> ico);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    // Draws the opaque pixels at (x, y); where the mask is set, what lies
    // beneath stays.
    void Draw(Surface& surface, int x, int y) const override;

    const std::vector<std::uint8_t>& FileData() const { return file_; }
    bool Transparent(int x, int y) const { return RgbaAt(x, y)[3] == 0; }
    TColor ColorAt(int x, int y) const {
        const std::uint8_t* p = RgbaAt(x, y);
        return RGB(p[0], p[1], p[2]);
    }
    // The decoded image, 4 bytes (R, G, B, A) a pixel, rows top-down; alpha is
    // 0 where the mask is set and 255 elsewhere.
    const std::vector<std::uint8_t>& RgbaPixels() const { return rgba_; }

  private:
    const std::uint8_t* RgbaAt(int x, int y) const {
        return rgba_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    }

    std::vector<std::uint8_t> file_;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> rgba_;
};
