#include "support/Golden.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

Surface RenderForm(const TForm& form) {
    Surface s(form.WindowWidth(), form.WindowHeight());
    form.PaintTo(s, s.Bounds());
    return s;
}

void WritePpm(const Surface& surface, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << surface.Width() << ' ' << surface.Height() << "\n255\n";
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x) {
            const TColor c = surface.Pixel(x, y);
            const char rgb[3] = {static_cast<char>(RedOf(c)), static_cast<char>(GreenOf(c)),
                                 static_cast<char>(BlueOf(c))};
            out.write(rgb, 3);
        }
    if (!out) throw std::runtime_error("cannot write " + path);
}

Surface ReadPpm(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maxValue = 0;
    if (!(in >> magic >> width >> height >> maxValue) || magic != "P6" || maxValue != 255 ||
        width <= 0 || height <= 0 || width > 10000 || height > 10000)
        throw std::runtime_error(path + " is missing or not a 24-bit binary PPM");
    in.get(); // the single white-space byte before the pixels
    Surface s(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char rgb[3];
            if (!in.read(reinterpret_cast<char*>(rgb), 3))
                throw std::runtime_error(path + " ends before its last pixel");
            s.SetPixel(x, y, RGB(rgb[0], rgb[1], rgb[2]));
        }
    return s;
}

std::string CompareWithGolden(const Surface& surface, const std::string& name) {
    const std::string golden = std::string(PASSERIVE_SOURCE_DIR) + "/tests/golden/" + name + ".ppm";
    const char* update = std::getenv("PASSERIVE_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        WritePpm(surface, golden);
        return {};
    }
    const Surface expected = ReadPpm(golden);
    std::ostringstream diff;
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
    if (!diff.str().empty()) {
        const std::filesystem::path dir = std::string(PASSERIVE_BINARY_DIR) + "/golden-actual";
        std::filesystem::create_directories(dir);
        WritePpm(surface, (dir / (name + ".ppm")).string());
        diff << "; the render is in " << (dir / (name + ".ppm")).string();
    }
    return diff.str();
}
