// The Xlib side of the X11 room's start: the handlers of the connection's
// errors, and the visual the windows take. That is a true-colour visual
// wherever the screen has one of 15 bits a pixel or more. SDL draws into a
// window of 8 bits a pixel only through a visual with a colour map (an X
// server may offer an 8-bit true colour visual whose layout SDL does not
// know); there the window's pixels are values of its colour map, in which
// each window places the standard colours and a cube (SystemWindow.cpp).
#include "platform/sdl/x11/X11Display.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

void (*connectionLost)(const char* reason) = nullptr;

int IgnoreProtocolError(Display*, XErrorEvent*) {
    return 0;
}

// Xlib ends the program itself if this returns; it must not go back to a
// connection that is gone, so it ends the program at once.
int ReportLostConnection(Display* display) {
    const std::string reason =
        std::string("the connection to the X display ") + DisplayString(display) + " was lost";
    if (connectionLost) connectionLost(reason.c_str());
    _exit(1);
}

// How much we like a visual of 8 bits for our pixels: colour before grey,
// colours of our own choosing before fixed ones; 0 for one without a colour map.
int Preference(int visualClass) {
    switch (visualClass) {
    case PseudoColor:
        return 4;
    case StaticColor:
        return 3;
    case GrayScale:
        return 2;
    case StaticGray:
        return 1;
    default:
        return 0;
    }
}

// The true-colour visual of the screen's depth, its own first; 0 for none.
// SDL would take a direct-colour one where the screen offers it, whose colour
// table it fills unevenly where a channel has fewer than 8 bits.
VisualID TrueColourVisual(Display* display, int screen, int depth, VisualID own) {
    XVisualInfo wanted{};
    wanted.screen = screen;
    wanted.depth = depth;
    wanted.c_class = TrueColor;
    int count = 0;
    XVisualInfo* visuals = XGetVisualInfo(
        display, VisualScreenMask | VisualDepthMask | VisualClassMask, &wanted, &count);
    VisualID chosen = 0;
    for (int i = 0; i < count; ++i)
        if (!chosen || visuals[i].visualid == own) chosen = visuals[i].visualid;
    if (visuals) XFree(visuals);
    return chosen;
}

// The 8-bit visual with a colour map we like best; 0 for none. Colour comes
// before grey, even where the screen's own visual is grey; among equals the
// screen's own visual shares its colour map with the other programs, so our
// colours stay right while another window is active.
VisualID ColourMapVisual(Display* display, int screen, VisualID own) {
    XVisualInfo wanted{};
    wanted.screen = screen;
    wanted.depth = 8;
    int count = 0;
    XVisualInfo* visuals =
        XGetVisualInfo(display, VisualScreenMask | VisualDepthMask, &wanted, &count);
    VisualID chosen = 0;
    int best = 0;
    for (int i = 0; i < count; ++i) {
        const int preference = Preference(visuals[i].c_class) * 2 + (visuals[i].visualid == own);
        if (Preference(visuals[i].c_class) > 0 && preference > best) {
            best = preference;
            chosen = visuals[i].visualid;
        }
    }
    if (visuals) XFree(visuals);
    return chosen;
}

} // namespace

void X11WatchConnection(void (*lost)(const char* reason)) {
    connectionLost = lost;
    // The one protocol error we meet is harmless: SDL wakes its event wait by
    // a message to one of our windows over a second connection, and at the
    // end that window may be gone before the message arrives. Set before SDL
    // starts, these handlers are also the ones SDL puts back when it closes
    // its connections.
    XSetErrorHandler(IgnoreProtocolError);
    XSetIOErrorHandler(ReportLostConnection);
}

void X11ChooseVisual() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) throw std::runtime_error("the X display cannot be opened");
    const int screen = DefaultScreen(display);
    const int depth = DefaultDepth(display, screen);
    const VisualID own = XVisualIDFromVisual(DefaultVisual(display, screen));
    // A screen of 15 bits a pixel or more without a true-colour visual is
    // left to SDL's choice, a direct-colour one.
    const VisualID chosen = depth >= 15 ? TrueColourVisual(display, screen, depth, own)
                                        : ColourMapVisual(display, screen, own);
    XCloseDisplay(display);
    if (!chosen && depth < 15)
        throw std::runtime_error("the X display shows " + std::to_string(depth) +
                                 " bits a pixel and offers no way of showing them that can be "
                                 "drawn in (true colour of 15 bits a pixel or more, or 8 bits "
                                 "with a colour map)");
    if (chosen) SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, std::to_string(chosen).c_str());
}
