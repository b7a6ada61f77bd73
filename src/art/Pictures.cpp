// The built-in art: the stored blocks of the pictures, made at build time
// around the drawings and icons and compiled into the program, where the
// windows read them.
#include "art/Pictures.h"

#include "embedded/CabbageBlock.h"
#include "embedded/ExitBlock.h"
#include "embedded/FerrymanFarBlock.h"
#include "embedded/FerrymanStartBlock.h"
#include "embedded/FireBlock.h"
#include "embedded/GoatFarBlock.h"
#include "embedded/GoatStartBlock.h"
#include "embedded/LeftArrowBlock.h"
#include "embedded/MainIco.h"
#include "embedded/QuestionMarkBlock.h"
#include "embedded/RightArrowBlock.h"
#include "embedded/StickFarBlock.h"
#include "embedded/StickStartBlock.h"
#include "embedded/WolfFarBlock.h"
#include "embedded/WolfStartBlock.h"

namespace art {

// Each function hands out a pointer and a byte count over an array compiled into the program.
// Nothing is copied, and the view stays valid for the whole run. The form tables store these
// functions themselves, as in .picture = art::StickStartPicture, so they must keep taking no
// arguments and returning Bytes.
Bytes StickStartPicture() {
    return {StickStartBlock, StickStartBlockSize};
}
Bytes StickFarPicture() {
    return {StickFarBlock, StickFarBlockSize};
}
Bytes FirePicture() {
    return {FireBlock, FireBlockSize};
}
Bytes FerrymanStartPicture() {
    return {FerrymanStartBlock, FerrymanStartBlockSize};
}
Bytes FerrymanFarPicture() {
    return {FerrymanFarBlock, FerrymanFarBlockSize};
}
Bytes WolfStartPicture() {
    return {WolfStartBlock, WolfStartBlockSize};
}
Bytes WolfFarPicture() {
    return {WolfFarBlock, WolfFarBlockSize};
}
Bytes GoatStartPicture() {
    return {GoatStartBlock, GoatStartBlockSize};
}
Bytes GoatFarPicture() {
    return {GoatFarBlock, GoatFarBlockSize};
}
// One cabbage drawing serves all four places, as the fire's does, while the stick, wolf and goat
// have a second drawing for the far side.
Bytes CabbagePicture() {
    return {CabbageBlock, CabbageBlockSize};
}

Bytes RightArrowPicture() {
    return {RightArrowBlock, RightArrowBlockSize};
}
Bytes LeftArrowPicture() {
    return {LeftArrowBlock, LeftArrowBlockSize};
}
Bytes QuestionMarkPicture() {
    return {QuestionMarkBlock, QuestionMarkBlockSize};
}
Bytes ExitIconPicture() {
    return {ExitBlock, ExitBlockSize};
}

// Unlike the blocks above, these bytes have no Picture.Data wrapping around them.
Bytes MainIcon() {
    return {MainIco, MainIcoSize};
}

} // namespace art
