// The window fonts: the glyph tables compiled into the program, drawn where they
// lie, and the faces made on first use from them (bold) or from the outline
// face (other heights, OutlineFace.h). No font file is read.
#include "platform/drawing/Typeface.h"

#include "platform/drawing/OutlineFace.h"
#include "platform/drawing/StrikeTable.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <vector>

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

} // namespace

class TypefaceBuilder {
  public:
    static Typeface Build(int height, bool bold) {
        Typeface t;
        if (const TStrikeTable* table = TableFor(height))
            FromTable(t, *table);
        else
            BuildOutline(t, height);
        if (bold) Embolden(t);
        return t;
    }

  private:
    static void FromTable(Typeface& t, const TStrikeTable& table) {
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
    template <class On> static void Pack(Typeface& t, On on) {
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
    static void Embolden(Typeface& t) {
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

    static void BuildOutline(Typeface& t, int height) {
        const TRenderedFace face = RenderOutlineFace(height);
        t.lineHeight_ = face.lineHeight;
        t.ascent_ = face.ascent;
        t.glyphs_ = face.glyphs;
        Pack(t, [&](int c, int x, int y) {
            return face.pixels[c][static_cast<std::size_t>(y) * t.glyphs_[c].width + x] != 0;
        });
        t.averageWidth_ = t.glyphs_['x'].advance;
    }
};

const Typeface& Typeface::For(int height, bool bold) {
    // A declared height outside any sensible range is taken at its nearest end.
    height = std::clamp(height, 1, 200);
    static std::map<std::pair<int, bool>, Typeface> faces;
    const auto key = std::make_pair(height, bold);
    auto it = faces.find(key);
    if (it == faces.end()) it = faces.emplace(key, TypefaceBuilder::Build(height, bold)).first;
    return it->second;
}
