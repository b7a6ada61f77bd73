// A JPEG picture: the compressed file as stored, its header read at once, and
// its pixels decoded on the first draw and kept for every later one.
#pragma once
#include "platform/pictures/Picture.h"

#include <cstdint>
#include <span>
#include <vector>

class TJPEGImage : public TGraphic {
  public:
    // Keeps `jpeg`, a copy or where it lies, and reads its header; an empty
    // file is an empty picture. Throws std::runtime_error, with libjpeg's
    // reason, when the header cannot be read or describes a picture this
    // program cannot show.
    explicit TJPEGImage(std::span<const std::uint8_t> jpeg, TKeep keep = TKeep::Copy);
    // Its bytes may lie in the image itself.
    TJPEGImage(const TJPEGImage&) = delete;
    TJPEGImage& operator=(const TJPEGImage&) = delete;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool Grayscale() const { return grayscale_; }
    bool ProgressiveEncoding() const { return progressive_; }
    std::span<const std::uint8_t> Data() const { return data_; }

    // Decodes on the first call (full scale, accurate integer IDCT, smooth
    // chroma up-sampling, 24-bit RGB) and copies the bitmap at (x, y).
    // Throws std::runtime_error when the compressed data turn out broken.
    void Draw(Surface& surface, int x, int y) const override;

    // Whether the pixels have been decoded yet.
    bool Decoded() const { return decoded_; }
    // The decoded pixels, 3 bytes (R, G, B) a pixel, rows top-down; decodes
    // them first if needed.
    const std::vector<std::uint8_t>& Bitmap() const;

  private:
    std::vector<std::uint8_t> copy_; // the bytes, where they are copied
    std::span<const std::uint8_t> data_;
    int width_ = 0;
    int height_ = 0;
    bool grayscale_ = false;
    bool progressive_ = false;
    mutable bool decoded_ = false;
    mutable std::vector<std::uint8_t> bitmap_;
};
