// What differs between the systems that SDL runs the program on: an X11 (or
// Wayland) desktop in x11/, Windows in windows/. One of the two is built.
#pragma once
#include <SDL.h>

#include <string>

// Settings made before SDL starts: which video drivers to use, and how
// harmless system errors are taken.
void PrepareSystem();

// SDL turns SIGTERM and SIGINT into a request to stop; a closing terminal's
// hang-up is made to take the same way where the system has one. A hang-up
// that was ignored when the program started (nohup) stays ignored.
void StopOnHangUp();

// Window flags for a secondary window (not the main one) beyond its frame.
Uint32 SecondaryWindowFlags();

// Makes `window` part of the program whose main window is `main` (the same
// window for the main window itself): one task-bar entry for all, the
// secondary windows minimised and restored with the main one.
void JoinProgram(SDL_Window* window, SDL_Window* main);

// Device pixels a game pixel, each way, for `window` on its screen: the whole
// number of times the desktop's density holds the usual 96 dots an inch, at
// least 1.
int DesktopScale(SDL_Window* window);

// The whole part of a density's ratio to 96 dots an inch, at least 1. A
// desktop scaled by a fraction gets the sharp window of the whole number
// below rather than one stretched smoothly.
inline int ScaleForDpi(double dpi) {
    return dpi >= 192 ? static_cast<int>(dpi / 96) : 1;
}
