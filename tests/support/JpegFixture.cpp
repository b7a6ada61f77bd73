/*
 * Builds small JPEG streams in memory and decodes such streams to packed RGB bytes, both through
 * libjpeg. Each function sets up its own codec object, walks it through the library's fixed order
 * of calls and destroys it, so no state is shared between calls. The standard error manager is
 * used, whose handler for fatal errors ends the process instead of returning.
 */
#include "support/JpegFixture.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

std::vector<std::uint8_t> MakeJpeg(const JpegOptions& o) {
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the buffer itself; `out` and `size` are final only after
    // jpeg_finish_compress.
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = static_cast<JDIMENSION>(o.width);
    c.image_height = static_cast<JDIMENSION>(o.height);
    c.input_components = o.grayscale ? 1 : 3;
    c.in_color_space = o.grayscale ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on the input colour space, so they come after it, and before the quality
    // and progression that override them.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    if (o.progressive) jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    const int channels = c.input_components;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(o.width) * channels);
    // jpeg_write_scanlines advances `next_scanline`, which ends the loop.
    while (c.next_scanline < c.image_height) {
        const int y = static_cast<int>(c.next_scanline);
        for (int x = 0; x < o.width; ++x)
            for (int k = 0; k < channels; ++k)
                row[static_cast<std::size_t>(x) * channels + k] =
                    static_cast<std::uint8_t>((x * 11 + y * 7 + k * 80) & 0xFF);
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&c, &p, 1);
    }
    jpeg_finish_compress(&c);
    std::vector<std::uint8_t> bytes(out, out + size);
    jpeg_destroy_compress(&c);
    // Destroying the compressor does not release this buffer, so it is freed here, after the copy.
    std::free(out);
    return bytes;
}

std::vector<std::uint8_t> ReferenceDecode(std::span<const std::uint8_t> jpeg) {
    jpeg_decompress_struct d{};
    jpeg_error_mgr err{};
    d.err = jpeg_std_error(&err);
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&d, TRUE);
    // Set after the header, whose reading fills in defaults, and before the start, which fixes the
    // output size.
    d.dct_method = JDCT_ISLOW;
    d.do_fancy_upsampling = TRUE;
    d.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d);
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(d.output_width) * d.output_height * 3);
    while (d.output_scanline < d.output_height) {
        JSAMPROW p = rgb.data() + static_cast<std::size_t>(d.output_scanline) * d.output_width * 3;
        jpeg_read_scanlines(&d, &p, 1);
    }
    jpeg_finish_decompress(&d);
    jpeg_destroy_decompress(&d);
    return rgb;
}
