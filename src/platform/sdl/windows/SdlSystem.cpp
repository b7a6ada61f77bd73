// Windows: the main window owns the secondary windows. An owned window has no
// task-bar button of its own and is minimised and restored with its owner;
// unlike a tool window, it keeps a title bar of the ordinary height.
#include "platform/sdl/SdlSystem.h"

#include <SDL_syswm.h>
#include <windows.h>

void PrepareSystem() {
}

// No terminal hangs up on a Windows program.
void StopOnHangUp() {
}

Uint32 SecondaryWindowFlags() {
    // SDL would make a window off the task bar a tool window.
    return 0;
}

void JoinProgram(SDL_Window* window, SDL_Window* main) {
    if (window == main) return;
    SDL_SysWMinfo info, mainInfo;
    SDL_VERSION(&info.version);
    SDL_VERSION(&mainInfo.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WINDOWS) return;
    if (!SDL_GetWindowWMInfo(main, &mainInfo)) return;
    // For a top-level window this index sets the owner, not a parent.
    SetWindowLongPtrW(info.info.win.window, GWLP_HWNDPARENT,
                      reinterpret_cast<LONG_PTR>(mainInfo.info.win.window));
}
