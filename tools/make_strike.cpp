// Makes the glyph tables the program compiles in (platform/drawing/StrikeTable.h),
// every Windows-1252 character in one bit per pixel, in one of two ways:
//
//   make_strike <outline face> <character height> <line height> <ascent>
//               <fit file> <output.cpp> <symbol>
//     a strike of an outline face at one character height, with advance widths
//     fitted so that the captions of a fit file measure exactly the widths they
//     were laid out with;
//
//   make_strike --bitmap <font resource> <face index> <output.cpp> <symbol>
//     one face of a bitmap font resource, as it is drawn, with its own line
//     height, ascent and average width.
//
// The fit file holds one caption a line, "<character height> <width> <text>",
// the text in UTF-8; lines of other heights, blank lines and lines starting
// with '#' are passed over.
#include "FitAdvances.h"

#include "platform/drawing/FreeTypeBitmap.h"
#include "platform/drawing/Windows1252.h"

#include FT_WINFONTS_H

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

// The glyph's pixels, one byte each, from the bitmap FreeType rendered; its
// width and height are set.
void TakePixels(const FT_Bitmap& bm, Glyph& g) {
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            g.bits.push_back(BitmapPixelSet(bm, x, y));
}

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
        TakePixels(bm, g);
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

// The glyph of each byte in byte order; a byte the face has no glyph for takes
// the space's, as a font's default character.
std::vector<Glyph> ByByte(const std::vector<Glyph>& glyphs) {
    std::map<char32_t, const Glyph*> byCode;
    for (const Glyph& g : glyphs)
        byCode[g.code] = &g;
    const Glyph* space = byCode.count(U' ') ? byCode[U' '] : nullptr;
    std::vector<Glyph> out(256);
    for (int c = 0; c < 256; ++c) {
        const auto it = byCode.find(CodePointOfWindows1252(static_cast<unsigned char>(c)));
        const Glyph* g = it != byCode.end() ? it->second : space;
        if (g) out[c] = *g;
    }
    return out;
}

// One face of a bitmap font resource, each byte's glyph as the face draws it;
// a byte it lacks takes the face's default character.
struct BitmapFace {
    int lineHeight = 0, ascent = 0, averageWidth = 0;
    std::vector<Glyph> glyphs; // in byte order

    BitmapFace(const char* path, int index) {
        FT_Library library = nullptr;
        FT_Face face = nullptr;
        FT_WinFNT_HeaderRec header;
        const bool ok = FT_Init_FreeType(&library) == 0 &&
                        FT_New_Face(library, path, index, &face) == 0 && face->num_charmaps >= 1 &&
                        FT_Set_Charmap(face, face->charmaps[0]) == 0 &&
                        FT_Select_Size(face, 0) == 0 && FT_Get_WinFNT_Header(face, &header) == 0;
        if (ok) {
            lineHeight = header.pixel_height;
            ascent = header.ascent;
            averageWidth = header.avg_width;
            // Its one character map is in byte order.
            for (int c = 0; c < 256; ++c)
                glyphs.push_back(Render(face, FT_Get_Char_Index(face, static_cast<FT_ULong>(c))));
        }
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
        if (!ok)
            throw std::runtime_error(std::string("cannot read face ") + std::to_string(index) +
                                     " of " + path);
    }

    // An unloadable glyph stays empty.
    static Glyph Render(FT_Face face, FT_UInt index) {
        Glyph g;
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER)) return g;
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = static_cast<int>(bm.width);
        g.height = static_cast<int>(bm.rows);
        TakePixels(bm, g);
        return g;
    }
};

// Writes the table of 256 glyphs in byte order.
void WriteTable(std::ostream& out, const std::vector<Glyph>& glyphs, const char* symbol,
                int lineHeight, int ascent, int averageWidth) {
    std::vector<unsigned> bits;
    std::ostringstream records;
    for (const Glyph& g : glyphs) {
        records << "    {" << g.advance << ", " << g.left << ", " << g.top << ", " << g.width
                << ", " << g.height << ", " << bits.size() << "},\n";
        for (int y = 0; y < g.height; ++y)
            for (int byte = 0; byte < (g.width + 7) / 8; ++byte) {
                unsigned v = 0;
                for (int bit = 0; bit < 8; ++bit) {
                    const int x = byte * 8 + bit;
                    if (x < g.width && g.bits[static_cast<std::size_t>(y) * g.width + x])
                        v |= 0x80u >> bit;
                }
                bits.push_back(v);
            }
    }
    out << "// Made by tools/make_strike at build time.\n"
        << "#include \"platform/drawing/StrikeTable.h\"\n\nnamespace {\n\n"
        << "const std::uint8_t Bits[] = {";
    for (std::size_t i = 0; i < bits.size(); ++i)
        out << (i % 16 == 0 ? "\n    " : " ") << bits[i] << ',';
    out << "\n    0};\n\nconst TStrikeGlyph Glyphs[256] = {\n"
        << records.str() << "};\n\n} // namespace\n\nextern const TStrikeTable " << symbol
        << ";\nconst TStrikeTable " << symbol << "{" << lineHeight << ", " << ascent << ", "
        << averageWidth << ", Glyphs, Bits};\n";
}

void Write(const std::vector<Glyph>& glyphs, const char* path, const char* symbol, int lineHeight,
           int ascent, int averageWidth) {
    std::ofstream out(path);
    WriteTable(out, glyphs, symbol, lineHeight, ascent, averageWidth);
    if (!out) throw std::runtime_error(std::string("cannot write ") + path);
}

} // namespace

int main(int argc, char** argv) {
    const bool bitmap = argc == 6 && std::string(argv[1]) == "--bitmap";
    if (argc != 8 && !bitmap) {
        std::fprintf(stderr, "usage: make_strike <outline face> <character height> "
                             "<line height> <ascent> <fit file> <output.cpp> <symbol>\n"
                             "       make_strike --bitmap <font resource> <face index> "
                             "<output.cpp> <symbol>\n");
        return 2;
    }
    try {
        if (bitmap) {
            const BitmapFace face(argv[2], std::stoi(argv[3]));
            Write(face.glyphs, argv[4], argv[5], face.lineHeight, face.ascent, face.averageWidth);
            return 0;
        }
        const int height = std::stoi(argv[2]), lineHeight = std::stoi(argv[3]);
        const int ascent = std::stoi(argv[4]);
        Strike strike(argv[1], height);
        const auto advances = FitAdvances(strike.IdealAdvances(), ReadCaptions(argv[5], height));
        std::vector<Glyph> glyphs;
        for (const auto& [u, advance] : advances)
            glyphs.push_back(strike.Render(u, advance));
        const std::vector<Glyph> byByte = ByByte(glyphs);
        Write(byByte, argv[6], argv[7], lineHeight, ascent, byByte['x'].advance);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_strike: %s\n", e.what());
        return 1;
    }
    return 0;
}
