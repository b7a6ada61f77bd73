// The application id, handed to SDL the one way SDL 2 takes it.
#include "platform/sdl/ApplicationId.h"

#include <SDL.h>

void UseApplicationId(const std::string& id) {
    // SDL 2 reads both from the environment when its video starts (without
    // them, it takes the program file's name): the X11 one names the instance
    // and the class of WM_CLASS, the Wayland one the surfaces' app_id.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", id.c_str(), 1);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", id.c_str(), 1);
}
