// SDL's start on Windows: the program's own pixels at the monitor's density,
// and no session settings to keep from SDL, no visual to choose, no terminal
// to hang up.
#include "platform/sdl/SdlSystem.h"

#include <SDL.h>
#include <objbase.h>

bool StartVideo(void (*)(const char* reason)) {
    // COM in a single-threaded apartment on the game's thread, before SDL
    // can choose otherwise: screen readers' calls on the windows' accessible
    // objects then arrive as messages that SDL's own wait dispatches, on this
    // thread, between the game's steps.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // The program scales its pixels itself, by whole numbers, monitor by
    // monitor: the system must not stretch them smoothly on top.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    return SDL_Init(SDL_INIT_VIDEO) == 0;
}

const char* DesktopVideoDriver() {
    return "windows";
}

std::string WhyNoDesktopDisplay() {
    return std::string("the Windows desktop cannot be reached: ") + SDL_GetError();
}

// SDL draws in the display's own format on Windows.
bool ChooseSystemPixels() {
    return false;
}

// No terminal hangs up on a Windows program.
void StopOnHangUp() {
}
