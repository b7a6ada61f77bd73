// An X11 desktop (or a Wayland one): the windows of the program form one X
// window group, and the secondary windows keep off the task bar.
#include "platform/sdl/SdlSystem.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>

void PrepareSystem() {
    // A real display or none: never the invisible off-screen driver. Wayland
    // only where a session says it runs one, so that a missing display gets
    // one clear message rather than the Wayland library's complaints.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // Xlib's own handler ends the program on any protocol error. The one we
    // meet is harmless: SDL wakes its event wait by a message to one of our
    // windows over a second connection, and at the end that window may be
    // gone before the message arrives. Set before SDL starts, this handler is
    // also the one SDL puts back when it closes those connections.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

Uint32 SecondaryWindowFlags() {
    // One task-bar entry for the program: the main window's.
    return SDL_WINDOW_SKIP_TASKBAR;
}

// The X window group makes the desktop treat the three windows as one program
// without keeping the secondary ones above the main one, as a transient
// window would be kept.
void JoinProgram(SDL_Window* window, SDL_Window* main) {
    SDL_SysWMinfo info, mainInfo;
    SDL_VERSION(&info.version);
    SDL_VERSION(&mainInfo.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    if (!SDL_GetWindowWMInfo(main, &mainInfo)) return;
    Display* display = info.info.x11.display;
    XWMHints* hints = XGetWMHints(display, info.info.x11.window);
    XWMHints fresh{};
    XWMHints* h = hints ? hints : &fresh;
    h->flags |= WindowGroupHint;
    h->window_group = mainInfo.info.x11.window;
    XSetWMHints(display, info.info.x11.window, h);
    if (hints) XFree(hints);
}
