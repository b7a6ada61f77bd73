// Windows has no X display: the program's windows need none of Xlib's help,
// and no window ever needs a colour map.
#include "platform/sdl/X11Display.h"

void X11WatchConnection(void (*)(const char*)) {
}

void X11ChooseVisual() {
}

bool X11AllocateColourCube(SDL_Window*, ColourCube&) {
    return false;
}

void X11JoinGroup(SDL_Window*, SDL_Window*) {
}

void X11DropResizeHandles(SDL_Window*) {
}

void X11Withdraw(SDL_Window*) {
}

void X11MaximiseAtMapping(SDL_Window*) {
}
