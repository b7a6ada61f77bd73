// What the X11 room does through Xlib for the display as a whole
// (X11Display.cpp): the error handlers and the choice of the windows' visual.
#pragma once

// Protocol errors are ignored; a lost connection to the X server calls
// `lost` with a one-line reason and ends the program with code 1. Set before
// SDL starts.
void X11WatchConnection(void (*lost)(const char* reason));

// Chooses the visual of the windows: on a screen of 15 bits a pixel or more,
// true colour at its depth where it has that (SDL's choice where not), else
// an 8-bit visual with a colour map. Throws std::runtime_error, with a
// one-line reason, where a screen of fewer bits has none.
void X11ChooseVisual();
