// What differs between the systems for one window: how it joins the program,
// its density, its frame, how it leaves and comes back to the screen, and the
// colours of a window of 8 bits a pixel. Defined in x11/ and windows/; a
// system with nothing to do for one of them does nothing.
#pragma once
#include "platform/drawing/ColourCube.h"

#include <SDL.h>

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

// Asks for a frame without the handles that invite resizing.
void DropResizeHandles(SDL_Window* window);

// Takes `window` from the window manager, minimised as it may be: SDL's hiding
// leaves alone a window that is not on the screen.
void WithdrawWindow(SDL_Window* window);

// Asks that `window`, withdrawn, be maximised when it is next shown: the
// window manager forgets the state of a window it lets go of.
void MaximiseWhenShown(SDL_Window* window);

// Gives `window`'s colour map the cube's colours and `cube` their pixel
// values. Returns false where the display refuses them.
bool AllocateColourCube(SDL_Window* window, ColourCube& cube);
