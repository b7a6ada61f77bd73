// The game's built-in art, as the stored blocks that the window definitions
// carry: each picture element's Picture.Data block, and the application icon.
#pragma once
#include <cstdint>
#include <span>

namespace art {

using Bytes = std::span<const std::uint8_t>;

// Picture.Data blocks of the drawings ("TJPEGImage").
Bytes StickStartPicture();
Bytes StickFarPicture();
Bytes FirePicture();
Bytes FerrymanStartPicture();
Bytes FerrymanFarPicture();
Bytes WolfStartPicture();
Bytes WolfFarPicture();
Bytes GoatStartPicture();
Bytes GoatFarPicture();
Bytes CabbagePicture();

// Picture.Data blocks of the icons ("TIcon").
Bytes RightArrowPicture();
Bytes LeftArrowPicture();
Bytes QuestionMarkPicture();
Bytes ExitIconPicture();

// The application icon MAINICON, as an icon file.
Bytes MainIcon();

} // namespace art
