// Building the glyph bitmaps of the window fonts with FreeType, from the faces
// compiled into the program (no font file is read at run time).
#include "platform/drawing/Typeface.h"

#ifndef PASSERIVE_NO_OUTLINE_FACE
#include "embedded/OutlineSansFace.h"
#endif
#include "embedded/SansSerifFon.h"
#include "platform/drawing/StrikeTable.h"
#include "platform/drawing/Windows1252.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_WINFONTS_H

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// The bitmap face holds three sizes, one face each in its font resource.
int BitmapFaceIndex(int height) {
    switch (height) {
    case 11:
        return 0;
    case 13:
        return 1;
    case 16:
        return 2;
    default:
        return -1;
    }
}

// The strikes made from the outline face for the two large heights that the
// bitmap face lacks, with advances fitted to the captions laid out in them.
const TStrikeTable* StrikeFor(int height) {
    return height == 19 ? &SansStrike19 : height == 32 ? &SansStrike32 : nullptr;
}

#ifndef PASSERIVE_NO_OUTLINE_FACE
// Line heights of the outline face at other heights: the proportion of the
// 19-pixel size, 24 pixels.
int OutlineLineHeight(int height) {
    return static_cast<int>(std::lround(height * 24.0 / 19.0));
}
#endif

FT_Library Library() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib)) throw std::runtime_error("FreeType cannot start");
        return lib;
    }();
    return library;
}

class FaceHandle {
  public:
    FaceHandle(const std::uint8_t* data, std::size_t size, int index) {
        if (FT_New_Memory_Face(Library(), data, static_cast<FT_Long>(size), index, &face_))
            throw std::runtime_error("cannot open built-in face " + std::to_string(index));
    }
    ~FaceHandle() { FT_Done_Face(face_); }
    FaceHandle(const FaceHandle&) = delete;
    FaceHandle& operator=(const FaceHandle&) = delete;
    FT_Face operator->() const { return face_; }
    FT_Face get() const { return face_; }

  private:
    FT_Face face_ = nullptr;
};

// Copies a rendered one-bit (or grey) FreeType bitmap into a glyph.
void TakeBitmap(const FT_Bitmap& bm, TGlyph& g) {
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.bits.assign(static_cast<std::size_t>(g.width) * g.height, 0);
    for (int y = 0; y < g.height; ++y) {
        const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
        for (int x = 0; x < g.width; ++x) {
            const bool on = bm.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x >> 3] >> (7 - (x & 7))) & 1
                                                                : row[x] >= 128;
            g.bits[static_cast<std::size_t>(y) * g.width + x] = on ? 1 : 0;
        }
    }
}

// The classic synthetic bold: every glyph drawn again one pixel to the right,
// and one pixel more of advance.
void Embolden(TGlyph& g) {
    if (g.width > 0) {
        std::vector<std::uint8_t> bits(static_cast<std::size_t>(g.width + 1) * g.height, 0);
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                if (g.bits[static_cast<std::size_t>(y) * g.width + x]) {
                    bits[static_cast<std::size_t>(y) * (g.width + 1) + x] = 1;
                    bits[static_cast<std::size_t>(y) * (g.width + 1) + x + 1] = 1;
                }
        g.bits = std::move(bits);
        ++g.width;
    }
    ++g.advance;
}

} // namespace

class TTypefaceBuilder {
  public:
    static TTypeface Build(int height, bool bold) {
        TTypeface t;
        const int index = BitmapFaceIndex(height);
        if (index >= 0)
            BuildBitmap(t, index);
        else if (const TStrikeTable* strike = StrikeFor(height))
            BuildStrike(t, *strike);
        else
            BuildOutline(t, height);
        if (bold)
            for (TGlyph& g : t.glyphs_)
                Embolden(g);
        return t;
    }

  private:
    static void BuildBitmap(TTypeface& t, int index) {
        FaceHandle face(SansSerifFon, SansSerifFonSize, index);
        FT_WinFNT_HeaderRec header;
        // Its one character map is in byte order; FreeType does not select it by itself.
        if (face->num_charmaps < 1 || FT_Set_Charmap(face.get(), face->charmaps[0]) ||
            FT_Select_Size(face.get(), 0) || FT_Get_WinFNT_Header(face.get(), &header))
            throw std::runtime_error("built-in bitmap face is unreadable");
        t.lineHeight_ = header.pixel_height;
        t.ascent_ = header.ascent;
        t.averageWidth_ = header.avg_width;
        for (int c = 0; c < 256; ++c) {
            // The face is laid out in Windows-1252 order; bytes it lacks take
            // its default character (glyph 0).
            const FT_UInt index = FT_Get_Char_Index(face.get(), static_cast<FT_ULong>(c));
            LoadGlyph(face.get(), index, FT_LOAD_RENDER, t.ascent_, t.glyphs_[c]);
        }
    }

    static void BuildStrike(TTypeface& t, const TStrikeTable& strike) {
        t.lineHeight_ = strike.lineHeight;
        t.ascent_ = strike.ascent;
        for (int c = 0; c < 256; ++c) {
            const TStrikeGlyph& from = strike.glyphs[c];
            TGlyph& g = t.glyphs_[c];
            g.advance = from.advance;
            g.left = from.left;
            g.top = strike.ascent - from.top;
            g.width = from.width;
            g.height = from.height;
            g.bits.assign(static_cast<std::size_t>(g.width) * g.height, 0);
            const std::uint8_t* row = strike.bits + from.offset;
            const int rowBytes = (g.width + 7) / 8;
            for (int y = 0; y < g.height; ++y, row += rowBytes)
                for (int x = 0; x < g.width; ++x)
                    g.bits[static_cast<std::size_t>(y) * g.width + x] =
                        (row[x >> 3] >> (7 - (x & 7))) & 1;
        }
        t.averageWidth_ = t.glyphs_['x'].advance;
    }

    static void BuildOutline(TTypeface& t, int height) {
#ifdef PASSERIVE_NO_OUTLINE_FACE
        (void)t;
        throw std::runtime_error("no built-in face for text of height " + std::to_string(height));
#else
        FaceHandle face(OutlineSansFace, OutlineSansFaceSize, 0);
        if (FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(height)))
            throw std::runtime_error("built-in outline face cannot take height " +
                                     std::to_string(height));
        t.lineHeight_ = OutlineLineHeight(height);
        // The bitmap family puts about a fifth of the line below the baseline.
        t.ascent_ = t.lineHeight_ - static_cast<int>(std::lround(t.lineHeight_ * 0.2));
        for (int c = 0; c < 256; ++c) {
            const FT_UInt index = FT_Get_Char_Index(
                face.get(), CodePointOfWindows1252(static_cast<unsigned char>(c)));
            LoadGlyph(face.get(), index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO, t.ascent_,
                      t.glyphs_[c]);
        }
        t.averageWidth_ = t.glyphs_['x'].advance;
#endif
    }

    static void LoadGlyph(FT_Face face, FT_UInt index, FT_Int32 flags, int ascent, TGlyph& g) {
        if (FT_Load_Glyph(face, index, flags)) return; // an unloadable glyph stays empty
        const FT_GlyphSlot slot = face->glyph;
        g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        g.left = slot->bitmap_left;
        g.top = ascent - slot->bitmap_top;
        TakeBitmap(slot->bitmap, g);
    }
};

const TTypeface& TTypeface::For(int height, bool bold) {
    // A declared height outside any sensible range is taken at its nearest end.
    height = std::clamp(height, 1, 200);
    static std::map<std::pair<int, bool>, TTypeface> faces;
    const auto key = std::make_pair(height, bold);
    auto it = faces.find(key);
    if (it == faces.end()) it = faces.emplace(key, TTypefaceBuilder::Build(height, bold)).first;
    return it->second;
}
