// The outline face compiled into the program, rendered at one height with
// FreeType, one bit a pixel, each byte its Windows-1252 character.
#include "platform/drawing/OutlineFace.h"

#include "embedded/OutlineSansFace.h"
#include "platform/drawing/FreeTypeBitmap.h"
#include "platform/drawing/Windows1252.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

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

// Renders glyph `c` of `face` into `out`'s glyph and pixels; an unloadable
// glyph stays empty.
void RenderGlyph(const FaceHandle& face, int c, TRenderedFace& out) {
    const FT_UInt index =
        FT_Get_Char_Index(face.get(), CodePointOfWindows1252(static_cast<unsigned char>(c)));
    if (FT_Load_Glyph(face.get(), index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) return;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    TGlyph& g = out.glyphs[c];
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    g.left = slot->bitmap_left;
    g.top = out.ascent - slot->bitmap_top;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            out.pixels[c].push_back(BitmapPixelSet(bm, x, y));
}

} // namespace

TRenderedFace RenderOutlineFace(int height) {
    FaceHandle face(OutlineSansFace, OutlineSansFaceSize, 0);
    if (FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(height)))
        throw std::runtime_error("built-in outline face cannot take height " +
                                 std::to_string(height));
    TRenderedFace out;
    out.lineHeight = OutlineLineHeight(height);
    // The bitmap family puts about a fifth of the line below the baseline.
    out.ascent = out.lineHeight - static_cast<int>(std::lround(out.lineHeight * 0.2));
    for (int c = 0; c < 256; ++c)
        RenderGlyph(face, c, out);
    return out;
}
