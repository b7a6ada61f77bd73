// SDL's start on a Unix system with an X11 desktop (or a Wayland one): the
// drivers it may use, the session's settings it is kept from, Xlib's watch on
// the connection, the X visual, and a terminal's hang-up taken as a request
// to stop.
#include "platform/sdl/SdlSystem.h"

#include "platform/sdl/x11/SessionEnvironment.h"
#include "platform/sdl/x11/X11Display.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

bool StartVideo(void (*displayLost)(const char* reason)) {
    // A real display or none: never the invisible off-screen driver. Wayland
    // only where the socket of a session is there, so that a missing display
    // gets one clear message rather than the Wayland library's complaints.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, WaylandSocketExists() ? "x11,wayland" : "x11");
    X11WatchConnection(displayLost);
    // SDL connects to the session's message bus as it starts, for services
    // this program has no use for (keeping the screen saver away, input
    // methods); with no bus running, the bus library would even start one
    // through another program.
    const ScopedVariable noBus("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // X's input method reads the locale's compose table as SDL starts:
    // thousands of rules for typing accented characters, the larger part of
    // SDL's start here. Keys are read as keys and typed text is of no use to
    // the program, so the table it reads is empty.
    const ScopedVariable noCompose("XCOMPOSEFILE", "/dev/null");
    return SDL_Init(SDL_INIT_VIDEO) == 0;
}

const char* DesktopVideoDriver() {
    return "x11";
}

std::string WhyNoDesktopDisplay() {
    std::string reason;
    const char* x = std::getenv("DISPLAY");
    if (!x)
        reason = "DISPLAY is not set";
    else if (!*x)
        reason = "DISPLAY is empty";
    else
        reason = std::string("the X display ") + x + " cannot be opened";
    if (WaylandSocketExists())
        reason += std::string(", nor the Wayland display ") + std::getenv("WAYLAND_DISPLAY");
    return reason;
}

bool ChooseSystemPixels() {
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0) return false;
    X11ChooseVisual();
    return true;
}

void StopOnHangUp() {
    struct sigaction current {};
    if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = [](int) { kill(getpid(), SIGTERM); };
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
}
