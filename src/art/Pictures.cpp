// The stored Picture.Data blocks of the drawings and icons, made once from the
// embedded files. Every element that shows one drawing gets the same block.
#include "art/Pictures.h"

#include "embedded/CabbageJpeg.h"
#include "embedded/ExitIco.h"
#include "embedded/FerrymanFarJpeg.h"
#include "embedded/FerrymanStartJpeg.h"
#include "embedded/FireJpeg.h"
#include "embedded/GoatFarJpeg.h"
#include "embedded/GoatStartJpeg.h"
#include "embedded/LeftArrowIco.h"
#include "embedded/MainIco.h"
#include "embedded/QuestionMarkIco.h"
#include "embedded/RightArrowIco.h"
#include "embedded/StickFarJpeg.h"
#include "embedded/StickStartJpeg.h"
#include "embedded/WolfFarJpeg.h"
#include "embedded/WolfStartJpeg.h"
#include "platform/pictures/StoredPicture.h"

#include <vector>

namespace art {

namespace {

using Block = std::vector<std::uint8_t>;

Block Jpeg(const std::uint8_t* data, std::size_t size) {
    return StoredJpegPicture({data, size});
}
Block Icon(const std::uint8_t* data, std::size_t size) {
    return StoredIconPicture({data, size});
}

} // namespace

Bytes StickStartPicture() {
    static const Block block = Jpeg(StickStartJpeg, StickStartJpegSize);
    return block;
}
Bytes StickFarPicture() {
    static const Block block = Jpeg(StickFarJpeg, StickFarJpegSize);
    return block;
}
Bytes FirePicture() {
    static const Block block = Jpeg(FireJpeg, FireJpegSize);
    return block;
}
Bytes FerrymanStartPicture() {
    static const Block block = Jpeg(FerrymanStartJpeg, FerrymanStartJpegSize);
    return block;
}
Bytes FerrymanFarPicture() {
    static const Block block = Jpeg(FerrymanFarJpeg, FerrymanFarJpegSize);
    return block;
}
Bytes WolfStartPicture() {
    static const Block block = Jpeg(WolfStartJpeg, WolfStartJpegSize);
    return block;
}
Bytes WolfFarPicture() {
    static const Block block = Jpeg(WolfFarJpeg, WolfFarJpegSize);
    return block;
}
Bytes GoatStartPicture() {
    static const Block block = Jpeg(GoatStartJpeg, GoatStartJpegSize);
    return block;
}
Bytes GoatFarPicture() {
    static const Block block = Jpeg(GoatFarJpeg, GoatFarJpegSize);
    return block;
}
Bytes CabbagePicture() {
    static const Block block = Jpeg(CabbageJpeg, CabbageJpegSize);
    return block;
}

Bytes RightArrowPicture() {
    static const Block block = Icon(RightArrowIco, RightArrowIcoSize);
    return block;
}
Bytes LeftArrowPicture() {
    static const Block block = Icon(LeftArrowIco, LeftArrowIcoSize);
    return block;
}
Bytes QuestionMarkPicture() {
    static const Block block = Icon(QuestionMarkIco, QuestionMarkIcoSize);
    return block;
}
Bytes ExitIconPicture() {
    static const Block block = Icon(ExitIco, ExitIcoSize);
    return block;
}

Bytes MainIcon() {
    return {MainIco, MainIcoSize};
}

} // namespace art
