// Encodes a binary PPM (P6) as the game's drawings are stored: JFIF 1.01 with
// density 1:1 and no unit, baseline 8-bit, 4:2:0, quality 100 (every
// quantisation step 1), the standard Huffman tables, one interleaved scan and
// nothing else. Usage: encode-jpeg <in.ppm> <out.jpg>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

struct Ppm {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

Ppm ReadPpm(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    Ppm p;
    in >> magic >> p.width >> p.height >> maxValue;
    in.get();
    if (!in || magic != "P6" || maxValue != 255 || p.width <= 0 || p.height <= 0)
        throw std::runtime_error(std::string("not an 8-bit binary PPM: ") + path);
    p.rgb.resize(static_cast<std::size_t>(p.width) * p.height * 3);
    in.read(reinterpret_cast<char*>(p.rgb.data()), static_cast<std::streamsize>(p.rgb.size()));
    if (!in) throw std::runtime_error(std::string("truncated PPM: ") + path);
    return p;
}

std::vector<unsigned char> Encode(const Ppm& p) {
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err); // a failure here ends this tool, which is what we want
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&c, &out, &outSize);
    c.image_width = static_cast<JDIMENSION>(p.width);
    c.image_height = static_cast<JDIMENSION>(p.height);
    c.in_color_space = JCS_RGB;
    c.input_components = 3;
    jpeg_set_defaults(&c); // JFIF 1.01, density 1:1 unit 0, 2x2/1x1/1x1, standard tables
    jpeg_set_quality(&c, 100, TRUE);
    c.optimize_coding = FALSE;
    c.dct_method = JDCT_ISLOW;
    c.restart_interval = 0;
    c.write_JFIF_header = TRUE;
    c.JFIF_major_version = 1;
    c.JFIF_minor_version = 1;
    c.density_unit = 0;
    c.X_density = 1;
    c.Y_density = 1;
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = const_cast<unsigned char*>(p.rgb.data()) +
                       static_cast<std::size_t>(c.next_scanline) * p.width * 3;
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    std::vector<unsigned char> bytes(out, out + outSize);
    jpeg_destroy_compress(&c);
    std::free(out);
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: encode-jpeg <in.ppm> <out.jpg>\n");
        return 2;
    }
    try {
        const std::vector<unsigned char> jpeg = Encode(ReadPpm(argv[1]));
        std::ofstream(argv[2], std::ios::binary)
            .write(reinterpret_cast<const char*>(jpeg.data()),
                   static_cast<std::streamsize>(jpeg.size()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "encode-jpeg: %s\n", e.what());
        return 1;
    }
    return 0;
}
