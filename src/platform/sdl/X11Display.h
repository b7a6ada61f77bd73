// What the SDL backend does through Xlib on an X11 desktop (x11/X11Display.cpp):
// the error handlers, the choice of a visual on screens of 8 bits a pixel, the
// colours of such a window, the window group and the frame's handles. Another
// system's room defines them as doing nothing.
#pragma once
#include "platform/drawing/ColourCube.h"

#include <SDL.h>

// Protocol errors are ignored; a lost connection to the X server calls
// `lost` with a one-line reason and ends the program with code 1. Set before
// SDL starts.
void X11WatchConnection(void (*lost)(const char* reason));

// Where the screen's own visual is one that SDL cannot draw in, makes the
// windows use an 8-bit visual with a colour map. Throws std::runtime_error,
// with a one-line reason, where the screen has none.
void X11UseColourMapVisual();

// Gives `window`'s colour map the cube's colours and `cube` their pixel
// values. Returns false where the display refuses them.
bool X11AllocateColourCube(SDL_Window* window, ColourCube& cube);

// Makes `window` a member of `leader`'s X window group.
void X11JoinGroup(SDL_Window* window, SDL_Window* leader);

// Asks for a frame without the handles that invite resizing.
void X11DropResizeHandles(SDL_Window* window);

// Takes `window` from the window manager, minimised as it may be: SDL's hiding
// leaves alone a window that is not on the screen.
void X11Withdraw(SDL_Window* window);
