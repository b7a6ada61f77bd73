// The icon's surface and the two pointer shapes, made once SDL's video runs and
// freed before it stops, and the frame that the first shown window measured.
#include "platform/sdl/SdlWindowServices.h"

#include <utility>

SdlWindowServices::SdlWindowServices(TIconImage icon, std::function<void(SdlWindow*)> windowGone)
    : iconImage_(std::move(icon)), windowGone_(std::move(windowGone)) {
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    if (iconImage_.Usable())
        icon_ = SDL_CreateRGBSurfaceWithFormatFrom(iconImage_.rgba.data(), iconImage_.width,
                                                   iconImage_.height, 32, iconImage_.width * 4,
                                                   SDL_PIXELFORMAT_RGBA32);
}

SdlWindowServices::~SdlWindowServices() {
    if (icon_) SDL_FreeSurface(icon_);
    if (arrow_) SDL_FreeCursor(arrow_);
    if (hand_) SDL_FreeCursor(hand_);
}

void SdlWindowServices::PutIconOn(SDL_Window* window) const {
    if (icon_) SDL_SetWindowIcon(window, icon_);
}

void SdlWindowServices::SetPointerShape(TCursor shape) {
    if (shape == shape_) return;
    shape_ = shape;
    SDL_Cursor* c = shape == TCursor::crHandPoint ? hand_ : arrow_;
    if (c) SDL_SetCursor(c);
}

void SdlWindowServices::NoteFrame(const TFrameInsets& frame) {
    if (frame.top > 0) frame_ = frame;
}
