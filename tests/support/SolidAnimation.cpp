// Writes the solid animations as GIF streams with giflib's encoder.
#include "support/SolidAnimation.h"

#include <gif_lib.h>

#include <cstdint>

// Red alone tells the frames apart: 15 * k runs from 0 to 225 for k from 0 to 15, so each palette
// entry is distinct.
TColor SolidColour(int k) {
    return RGB(static_cast<std::uint8_t>(15 * k), 200, 255);
}

// The offset varies with k: at 20 x 10, k = 5 gives left 1, top 2, width 10, height 5.
TRect SolidRect(int k, int width, int height) {
    return {k % 4, k % 3, width / 2, height / 2};
}

namespace {

// The encoder hands over its bytes here; returning count reports them all as written.
int AppendTo(GifFileType* gif, const GifByteType* data, int count) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + count);
    return count;
}

void PutFrame(GifFileType* gif, const TRect& r, int delayCs, int index) {
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, delayCs, NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    // The control block carries the delay and must precede the image descriptor it applies to.
    EGifGCBToExtension(&control, extension);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
    EGifPutImageDesc(gif, r.left, r.top, r.width, r.height, false, nullptr);
    std::vector<GifPixelType> row(r.width, static_cast<GifPixelType>(index));
    for (int y = 0; y < r.height; ++y)
        EGifPutLine(gif, row.data(), r.width);
}

} // namespace

TGIFImage SolidAnimation(const std::vector<int>& delaysCs, int width, int height) {
    std::vector<GifColorType> colours;
    for (int k = 0; k < 16; ++k)
        colours.push_back({RedOf(SolidColour(k)), GreenOf(SolidColour(k)), BlueOf(SolidColour(k))});
    std::vector<std::uint8_t> stream;
    int error = 0;
    GifFileType* gif = EGifOpen(&stream, AppendTo, &error);
    // Selects GIF89a, the version that has graphics control extensions.
    EGifSetGifVersion(gif, true);
    ColorMapObject* map = GifMakeMapObject(16, colours.data());
    EGifPutScreenDesc(gif, width, height, 8, 0, map);
    for (int k = 0; k < static_cast<int>(delaysCs.size()); ++k)
        PutFrame(gif, k == 0 ? TRect{0, 0, width, height} : SolidRect(k, width, height),
                 delaysCs[k], k);
    // Closing writes the trailer, so the stream is complete only from here on.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    TGIFImage image;
    if (!delaysCs.empty()) image.LoadFromStream(stream);
    return image;
}

std::vector<int> SolutionDelaysCs() {
    std::vector<int> delays(13, 100);
    delays[12] = 200;
    return delays;
}
