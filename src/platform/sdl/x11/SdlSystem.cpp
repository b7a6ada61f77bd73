// An X11 desktop (or a Wayland one) on a Unix system: the windows of the
// program form one X window group, the secondary windows keep off the task bar,
// and a terminal's hang-up asks the program to stop.
#include "platform/sdl/SdlSystem.h"

#include "platform/sdl/SdlSession.h"
#include "platform/sdl/X11Display.h"

#include <csignal>
#include <unistd.h>

void PrepareSystem() {
    // A real display or none: never the invisible off-screen driver. Wayland
    // only where the socket of a session is there, so that a missing display
    // gets one clear message rather than the Wayland library's complaints.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, WaylandSocketExists() ? "x11,wayland" : "x11");
}

void StopOnHangUp() {
    struct sigaction current {};
    if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = [](int) { kill(getpid(), SIGTERM); };
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
}

Uint32 SecondaryWindowFlags() {
    // One task-bar entry for the program: the main window's.
    return SDL_WINDOW_SKIP_TASKBAR;
}

void JoinProgram(SDL_Window* window, SDL_Window* main) {
    X11JoinGroup(window, main);
}
