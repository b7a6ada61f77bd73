// One window on Windows: the main window owns the secondary windows. An owned
// window has no task-bar button of its own and is minimised and restored with
// its owner; unlike a tool window, it keeps a title bar of the ordinary
// height. The window manager keeps no state of a hidden window to restore,
// and no window ever needs a colour map.
#include "platform/sdl/SystemWindow.h"

#include <SDL_syswm.h>
#include <windows.h>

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

int DesktopScale(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WINDOWS) return 1;
    // The monitor's own density where the system tells it (Windows 10 on),
    // else the desktop's.
    using DpiForWindow = UINT(WINAPI*)(HWND);
    const auto dpiForWindow = reinterpret_cast<DpiForWindow>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (dpiForWindow) return ScaleForDpi(dpiForWindow(info.info.win.window));
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    return ScaleForDpi(dpi);
}

void DropResizeHandles(SDL_Window*) {
}

void WithdrawWindow(SDL_Window*) {
}

void MaximiseWhenShown(SDL_Window*) {
}

bool AllocateColourCube(SDL_Window*, ColourCube&) {
    return false;
}
