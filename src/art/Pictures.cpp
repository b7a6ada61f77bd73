// Placeholder until the art is drawn: every picture is empty.
#include "art/Pictures.h"

namespace art {

Bytes StickStartPicture() { return {}; }
Bytes StickFarPicture() { return {}; }
Bytes FirePicture() { return {}; }
Bytes FerrymanStartPicture() { return {}; }
Bytes FerrymanFarPicture() { return {}; }
Bytes WolfStartPicture() { return {}; }
Bytes WolfFarPicture() { return {}; }
Bytes GoatStartPicture() { return {}; }
Bytes GoatFarPicture() { return {}; }
Bytes CabbagePicture() { return {}; }
Bytes RightArrowPicture() { return {}; }
Bytes LeftArrowPicture() { return {}; }
Bytes QuestionMarkPicture() { return {}; }
Bytes ExitIconPicture() { return {}; }
Bytes MainIcon() { return {}; }

} // namespace art
