// Makes a bitmap strike of an outline face at one character height, as a BDF
// font the program compiles in: every Windows-1252 character rendered in one
// bit per pixel, with advance widths fitted so that the captions of a fit file
// measure exactly the widths they were laid out with.
//
//   make_strike <outline face> <character height> <line height> <ascent>
//               <fit file> <output.bdf>
//
// The fit file holds one caption a line, "<character height> <width> <text>",
// the text in UTF-8; lines of other heights, blank lines and lines starting
// with '#' are passed over.
#include "FitAdvances.h"

#include "platform/drawing/Windows1252.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Glyph {
    char32_t code = 0;
    int advance = 0;
    int left = 0, top = 0; // of the bitmap, from the pen on the baseline
    int width = 0, height = 0;
    std::vector<std::uint8_t> bits; // width * height
};

std::u32string FromUtf8(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        char32_t u = length == 1 ? c : c & (0x3F >> (length - 1));
        if (i + length > text.size()) throw std::runtime_error("a caption is not UTF-8");
        for (int k = 1; k < length; ++k)
            u = u << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out += u;
        i += length;
    }
    return out;
}

std::vector<TCaptionWidth> ReadCaptions(const char* path, int height) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(std::string("cannot read ") + path);
    std::vector<TCaptionWidth> captions;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int h = 0, width = 0;
        if (!(fields >> h >> width) || fields.get() != ' ')
            throw std::runtime_error("fit file line without height and width: " + line);
        std::string text;
        std::getline(fields, text);
        if (h == height) captions.push_back({FromUtf8(text), width});
    }
    return captions;
}

class Strike {
  public:
    Strike(const char* facePath, int height) {
        if (FT_Init_FreeType(&library_) || FT_New_Face(library_, facePath, 0, &face_) ||
            FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(height)))
            throw std::runtime_error(std::string("cannot open ") + facePath);
    }
    ~Strike() {
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    Strike(const Strike&) = delete;
    Strike& operator=(const Strike&) = delete;

    // Every character of the set that the face holds, with its unrounded advance.
    std::map<char32_t, double> IdealAdvances() {
        std::map<char32_t, double> ideal;
        for (int c = 0x20; c < 0x100; ++c) {
            const char32_t u = CodePointOfWindows1252(static_cast<unsigned char>(c));
            // Control characters and the code page's unassigned bytes have no glyph.
            if (u == 0x7F || !Load(u)) continue;
            ideal[u] = face_->glyph->linearHoriAdvance / 65536.0;
        }
        return ideal;
    }

    // The glyph of `u`, in one bit per pixel, its bitmap moved by half the change
    // of its advance so that what is taken or added is shared by both sides.
    Glyph Render(char32_t u, int advance) {
        if (!Load(u)) throw std::runtime_error("cannot render a glyph");
        const FT_GlyphSlot slot = face_->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        Glyph g{u,
                advance,
                slot->bitmap_left,
                slot->bitmap_top,
                static_cast<int>(bm.width),
                static_cast<int>(bm.rows),
                {}};
        g.left += (advance - static_cast<int>((slot->advance.x + 32) >> 6)) / 2;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                g.bits.push_back((bm.buffer[y * bm.pitch + (x >> 3)] >> (7 - (x & 7))) & 1);
        return g;
    }

  private:
    bool Load(char32_t u) {
        const FT_UInt index = FT_Get_Char_Index(face_, u);
        return index != 0 &&
               FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0 &&
               face_->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
    }

    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

void WriteGlyph(std::ostream& out, const Glyph& g) {
    // An empty glyph keeps one blank pixel, which every reader takes.
    const int w = std::max(g.width, 1), h = std::max(g.height, 1);
    char name[16];
    std::snprintf(name, sizeof name, "uni%04X", static_cast<unsigned>(g.code));
    out << "STARTCHAR " << name << "\nENCODING " << static_cast<unsigned>(g.code)
        << "\nSWIDTH 0 0\nDWIDTH " << g.advance << " 0\nBBX " << w << ' ' << h << ' ' << g.left
        << ' ' << g.top - h << "\nBITMAP\n";
    for (int y = 0; y < h; ++y) {
        for (int byte = 0; byte < (w + 7) / 8; ++byte) {
            unsigned v = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int x = byte * 8 + bit;
                if (x < g.width && y < g.height && g.bits[y * g.width + x]) v |= 0x80u >> bit;
            }
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02X", v);
            out << hex;
        }
        out << '\n';
    }
    out << "ENDCHAR\n";
}

void WriteBdf(std::ostream& out, const std::vector<Glyph>& glyphs, int height, int lineHeight,
              int ascent) {
    out << "STARTFONT 2.1\nFONT -passerive-sans-medium-r-normal--" << lineHeight
        << "-0-96-96-p-0-iso10646-1\nSIZE " << height << " 96 96\nFONTBOUNDINGBOX " << lineHeight
        << ' ' << lineHeight << " 0 " << ascent - lineHeight << "\nSTARTPROPERTIES 5\n"
        << "FONT_ASCENT " << ascent << "\nFONT_DESCENT " << lineHeight - ascent
        << "\nDEFAULT_CHAR 32\nCHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\n"
        << "ENDPROPERTIES\nCHARS " << glyphs.size() << '\n';
    for (const Glyph& g : glyphs)
        WriteGlyph(out, g);
    out << "ENDFONT\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: make_strike <outline face> <character height> "
                             "<line height> <ascent> <fit file> <output.bdf>\n");
        return 2;
    }
    try {
        const int height = std::stoi(argv[2]), lineHeight = std::stoi(argv[3]);
        const int ascent = std::stoi(argv[4]);
        Strike strike(argv[1], height);
        const auto advances = FitAdvances(strike.IdealAdvances(), ReadCaptions(argv[5], height));
        std::vector<Glyph> glyphs;
        for (const auto& [u, advance] : advances)
            glyphs.push_back(strike.Render(u, advance));
        std::ofstream out(argv[6]);
        WriteBdf(out, glyphs, height, lineHeight, ascent);
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[6]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_strike: %s\n", e.what());
        return 1;
    }
    return 0;
}
