// Binary PPM files, written at 8 bits a channel and read at any depth.
#include "support/Ppm.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace {

// The header's numbers, after "P6": width, height, largest value; comments
// run from '#' to the end of their line.
bool ReadNumber(std::istream& in, long& value) {
    // Skips white space and comments, then reads digits. At the end of the file `c` is EOF, which
    // is neither space nor digit, so the result is false.
    int c = in.get();
    while (c == '#' || std::isspace(c)) {
        if (c == '#')
            while (c != '\n' && c != EOF)
                c = in.get();
        c = in.get();
    }
    if (c < '0' || c > '9') return false;
    value = 0;
    // The limit stops the loop before a long run of digits can overflow; a digit left over then
    // fails the white space test below.
    for (; c >= '0' && c <= '9' && value < 1'000'000; c = in.get())
        value = value * 10 + (c - '0');
    // One white space character ends the header's last number.
    return std::isspace(c) != 0;
}

// `at` counts samples, not bytes. Wide samples are stored high byte first: 03 FF is 1023.
std::uint32_t Sample(const std::vector<unsigned char>& data, std::size_t at, bool wide) {
    return wide ? (data[at * 2] << 8) | data[at * 2 + 1] : data[at];
}

} // namespace

bool WritePpm(const Surface& s, const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    std::fprintf(f, "P6\n%d %d\n255\n", s.Width(), s.Height());
    std::vector<unsigned char> row(static_cast<std::size_t>(s.Width()) * 3);
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            const TColor c = s.Pixel(x, y);
            // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; the casts drop the
            // higher bits.
            row[x * 3] = static_cast<unsigned char>(c >> 16);
            row[x * 3 + 1] = static_cast<unsigned char>(c >> 8);
            row[x * 3 + 2] = static_cast<unsigned char>(c);
        }
        std::fwrite(row.data(), 1, row.size(), f);
    }
    return std::fclose(f) == 0;
}

Surface ReadPpm(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    char magic[2] = {};
    long width = 0, height = 0, largest = 0;
    // The || chain reads the three numbers in header order and stops at the first failure. The
    // size limits also bound the buffer allocated below.
    if (!in.read(magic, 2) || magic[0] != 'P' || magic[1] != '6' || !ReadNumber(in, width) ||
        !ReadNumber(in, height) || !ReadNumber(in, largest) || width < 1 || height < 1 ||
        width > 16384 || height > 16384 || largest < 1 || largest > 65535)
        throw std::runtime_error(path + " is no binary PPM picture");
    // The format stores samples in two bytes once the largest value passes 255.
    const bool wide = largest > 255;
    const std::size_t samples = static_cast<std::size_t>(width) * height * 3;
    std::vector<unsigned char> data(samples * (wide ? 2 : 1));
    // A short read fails; bytes after the last pixel are ignored.
    if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size())))
        throw std::runtime_error(path + " ends before its last pixel");
    Surface surface(static_cast<int>(width), static_cast<int>(height));
    const auto eight = [&](std::size_t at) {
        // Clamped because a sample above the stated largest value would scale past 255 and spill
        // into the neighbouring channel.
        const std::uint32_t v = std::min<std::uint32_t>(Sample(data, at, wide), largest);
        // Adding half the divisor rounds to nearest: 512 of 1023 gives (130560 + 511) / 1023 =
        // 128.
        return (v * 255 + largest / 2) / largest;
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
            surface.SetPixel(x, y, (eight(at) << 16) | (eight(at + 1) << 8) | eight(at + 2));
        }
    return surface;
}
