// The window fonts: the glyph tables compiled into the program, drawn where they
// lie, and the faces rendered on first use from them (bold) or from the outline
// face compiled in (other heights), with FreeType. No font file is read.
#include "platform/drawing/Typeface.h"

#ifndef PASSERIVE_NO_OUTLINE_FACE
#include "embedded/OutlineSansFace.h"
#endif
#include "platform/drawing/StrikeTable.h"
#include "platform/drawing/Windows1252.h"

#ifndef PASSERIVE_NO_OUTLINE_FACE
#include "platform/drawing/FreeTypeBitmap.h"
#endif

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// The tables made at build time: the bitmap face's three heights, and the
// strikes for the two large heights that it lacks, with advances fitted to the
// captions laid out in them.
const TStrikeTable* TableFor(int height) {
    switch (height) {
    case 11:
        return &SansBitmap11;
    case 13:
        return &SansBitmap13;
    case 16:
        return &SansBitmap16;
    case 19:
        return &SansStrike19;
    case 32:
        return &SansStrike32;
    default:
        return nullptr;
    }
}

#ifndef PASSERIVE_NO_OUTLINE_FACE
// Line heights of the outline face at other heights: the proportion of the
// 19-pixel size, 24 pixels.
int OutlineLineHeight(int height) {
    return static_cast<int>(std::lround(height * 24.0 / 19.0));
}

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
#endif

} // namespace

class TTypefaceBuilder {
  public:
    static TTypeface Build(int height, bool bold) {
        TTypeface t;
        if (const TStrikeTable* table = TableFor(height))
            FromTable(t, *table);
        else
            BuildOutline(t, height);
        if (bold) Embolden(t);
        return t;
    }

  private:
    static void FromTable(TTypeface& t, const TStrikeTable& table) {
        t.lineHeight_ = table.lineHeight;
        t.ascent_ = table.ascent;
        t.averageWidth_ = table.averageWidth;
        for (int c = 0; c < 256; ++c) {
            const TStrikeGlyph& from = table.glyphs[c];
            t.glyphs_[c] = {from.advance, from.left,   table.ascent - from.top,
                            from.width,   from.height, table.bits + from.offset};
        }
    }

    // Lays the bitmaps of all 256 glyphs, whose sizes are set, one after the
    // other in the face's own store, packed as the tables pack them; `on(c, x,
    // y)` tells whether pixel (x, y) of glyph c is set.
    template <class On> static void Pack(TTypeface& t, On on) {
        std::array<std::size_t, 256> offsets{};
        std::vector<std::uint8_t> store;
        for (int c = 0; c < 256; ++c) {
            const TGlyph& g = t.glyphs_[c];
            offsets[c] = store.size();
            store.resize(store.size() + static_cast<std::size_t>(g.RowBytes()) * g.height, 0);
            for (int y = 0; y < g.height; ++y)
                for (int x = 0; x < g.width; ++x)
                    if (on(c, x, y))
                        store[offsets[c] + static_cast<std::size_t>(y) * g.RowBytes() + (x >> 3)] |=
                            static_cast<std::uint8_t>(0x80u >> (x & 7));
        }
        t.ownBits_ = std::move(store);
        for (int c = 0; c < 256; ++c)
            t.glyphs_[c].bits = t.ownBits_.data() + offsets[c];
    }

    // The classic synthetic bold: every glyph drawn again one pixel to the
    // right, and one pixel more of advance.
    static void Embolden(TTypeface& t) {
        const std::array<TGlyph, 256> plain = t.glyphs_;
        // Keeps the plain bitmaps that the face rendered itself while they are read.
        const std::vector<std::uint8_t> plainBits = std::move(t.ownBits_);
        for (TGlyph& g : t.glyphs_) {
            if (g.width > 0) ++g.width;
            ++g.advance;
        }
        Pack(t, [&plain](int c, int x, int y) {
            const TGlyph& p = plain[c];
            return (x < p.width && p.Pixel(x, y)) || (x > 0 && p.Pixel(x - 1, y));
        });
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
        // Each glyph's pixels, one byte each, until all are packed.
        std::array<std::vector<std::uint8_t>, 256> pixels;
        for (int c = 0; c < 256; ++c) {
            const FT_UInt index = FT_Get_Char_Index(
                face.get(), CodePointOfWindows1252(static_cast<unsigned char>(c)));
            TGlyph& g = t.glyphs_[c];
            // An unloadable glyph stays empty.
            if (FT_Load_Glyph(face.get(), index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) continue;
            const FT_GlyphSlot slot = face->glyph;
            const FT_Bitmap& bm = slot->bitmap;
            g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
            g.left = slot->bitmap_left;
            g.top = t.ascent_ - slot->bitmap_top;
            g.width = static_cast<int>(bm.width);
            g.height = static_cast<int>(bm.rows);
            for (int y = 0; y < g.height; ++y)
                for (int x = 0; x < g.width; ++x)
                    pixels[c].push_back(BitmapPixelSet(bm, x, y));
        }
        Pack(t, [&](int c, int x, int y) {
            return pixels[c][static_cast<std::size_t>(y) * t.glyphs_[c].width + x] != 0;
        });
        t.averageWidth_ = t.glyphs_['x'].advance;
#endif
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
