// What the SDL backend does through Xlib on an X11 desktop (x11/X11Display.cpp):
// the error handlers, the choice of the windows' visual, the colours of a
// window of 8 bits a pixel, the window group and the frame's handles. Another
// system's room defines them as doing nothing.
#pragma once
#include "platform/drawing/ColourCube.h"

#include <SDL.h>

// Protocol errors are ignored; a lost connection to the X server calls
// `lost` with a one-line reason and ends the program with code 1. Set before
// SDL starts.
void X11WatchConnection(void (*lost)(const char* reason));

// Chooses the visual of the windows: on a screen of 15 bits a pixel or more,
// true colour at its depth where it has that (SDL's choice where not), else
// an 8-bit visual with a colour map. Throws std::runtime_error, with a
// one-line reason, where a screen of fewer bits has none.
void X11ChooseVisual();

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

// The desktop's density in dots an inch as it tells its programs (the
// resource Xft.dpi, which the desktops set when they scale), or 0 without one.
double X11ResourceDpi(SDL_Window* window);

// Asks that `window`, withdrawn, be maximised when it is next mapped: the
// window manager forgets the state of a window it lets go of.
void X11MaximiseAtMapping(SDL_Window* window);
