// Reading and writing golden images as PNG through libpng's simplified interface,
// and comparing a render with one.
#include "support/Golden.h"

#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

void WritePng(const Surface& surface, const std::string& path) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(surface.Pixels().size() * 3);
    // Colours are unpacked into three bytes a pixel in R, G, B order, the layout that
    // PNG_FORMAT_RGB names.
    for (TColor c : surface.Pixels())
        rgb.insert(rgb.end(), {RedOf(c), GreenOf(c), BlueOf(c)});
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(surface.Width());
    image.height = static_cast<png_uint_32>(surface.Height());
    image.format = PNG_FORMAT_RGB;
    // The zeros ask for no conversion to 8 bits and for rows packed without padding; the null
    // means no colour map.
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + path + ": " + image.message);
}

Surface ReadPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        throw std::runtime_error("cannot read " + path + ": " + image.message);
    // The format must be set between the two read calls: PNG_IMAGE_SIZE works out the buffer from
    // it, and libpng converts files stored otherwise, such as palette images, to it.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr))
        throw std::runtime_error("cannot read " + path + ": " + image.message);
    Surface s(static_cast<int>(image.width), static_cast<int>(image.height));
    s.DrawRgb24(0, 0, s.Width(), s.Height(), rgb.data(), s.Width() * 3);
    return s;
}

std::string CompareWithGolden(const Surface& surface, const std::string& name) {
    const std::string golden = std::string(PASSERIVE_SOURCE_DIR) + "/tests/golden/" + name + ".png";
    const char* update = std::getenv("PASSERIVE_UPDATE_GOLDEN");
    // Only the exact value "1" rewrites the golden. Nothing is compared then, and the empty result
    // counts as a match.
    if (update && std::string(update) == "1") {
        WritePng(surface, golden);
        return {};
    }
    // A golden that is absent or unreadable throws from ReadPng instead of being reported as a
    // difference.
    const Surface expected = ReadPng(golden);
    std::ostringstream diff;
    // Sizes are compared first because the pixel loop uses one pair of coordinates for both
    // pictures.
    if (expected.Width() != surface.Width() || expected.Height() != surface.Height()) {
        diff << "size " << surface.Width() << 'x' << surface.Height() << ", golden "
             << expected.Width() << 'x' << expected.Height();
    } else {
        int count = 0;
        for (int y = 0; y < surface.Height(); ++y)
            for (int x = 0; x < surface.Width(); ++x)
                if (surface.Pixel(x, y) != expected.Pixel(x, y) && count++ == 0)
                    diff << "first difference at (" << x << ", " << y << ")";
        if (count) diff << ", " << count << " pixels differ";
    }
    // An empty text means a match, and then no file is written. Otherwise the directory is made
    // first, as writing a PNG does not create it.
    if (!diff.str().empty()) {
        const std::filesystem::path dir = std::string(PASSERIVE_BINARY_DIR) + "/golden-actual";
        std::filesystem::create_directories(dir);
        WritePng(surface, (dir / (name + ".png")).string());
        diff << "; the render is in " << (dir / (name + ".png")).string();
    }
    return diff.str();
}
