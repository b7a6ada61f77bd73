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
