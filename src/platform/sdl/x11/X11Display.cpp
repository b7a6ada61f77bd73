// The Xlib side of the SDL backend. The windows take a true-colour visual
// wherever the screen has one of 15 bits a pixel or more. SDL draws into a
// window of 8 bits a pixel only through a visual with a colour map (an X
// server may offer an 8-bit true colour visual whose layout SDL does not
// know); there the window's pixels are values of its colour map, in which we
// place the standard colours and a cube.
#include "platform/sdl/X11Display.h"

#include "platform/sdl/x11/X11Window.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>

#include <array>
#include <cstdio>
#include <cstdlib>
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

// Allocates every colour of the cube in `map`, or none. The cube's corners
// are standard colours too: a colour asked for twice shares its cell, and is
// given back twice.
bool AllocateCube(Display* display, Colormap map, ColourCube& cube) {
    std::array<unsigned long, ColourCube::Size> got{};
    for (int i = 0; i < ColourCube::Size; ++i) {
        const TColor c = ColourCube::ColourAt(i);
        XColor colour{};
        colour.red = static_cast<unsigned short>(RedOf(c) * 257);
        colour.green = static_cast<unsigned short>(GreenOf(c) * 257);
        colour.blue = static_cast<unsigned short>(BlueOf(c) * 257);
        colour.flags = DoRed | DoGreen | DoBlue;
        if (!XAllocColor(display, map, &colour)) {
            if (i > 0) XFreeColors(display, map, got.data(), i, 0);
            return false;
        }
        got[i] = colour.pixel;
        cube.SetPixel(i, static_cast<std::uint8_t>(colour.pixel));
    }
    return true;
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

bool X11AllocateColourCube(SDL_Window* window, ColourCube& cube) {
    const auto x = X11WindowOf(window);
    if (!x) return false;
    Display* display = x->display;
    const Window xwindow = x->window;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, xwindow, &attributes)) return false;
    // The screen's shared colour map where the window can take it and it has
    // room; otherwise the window's own, which is shown while it is active.
    if (XVisualIDFromVisual(attributes.visual) ==
        XVisualIDFromVisual(DefaultVisualOfScreen(attributes.screen))) {
        const Colormap shared = DefaultColormapOfScreen(attributes.screen);
        if (AllocateCube(display, shared, cube)) {
            XSetWindowColormap(display, xwindow, shared);
            return true;
        }
    }
    return AllocateCube(display, attributes.colormap, cube);
}

// The X window group makes the desktop treat the windows as one program
// without keeping the secondary ones above the main one, as a transient
// window would be kept.
void X11JoinGroup(SDL_Window* window, SDL_Window* leader) {
    const auto x = X11WindowOf(window);
    const auto group = X11WindowOf(leader);
    if (!x || !group) return;
    XWMHints* hints = XGetWMHints(x->display, x->window);
    XWMHints fresh{};
    XWMHints* h = hints ? hints : &fresh;
    h->flags |= WindowGroupHint;
    h->window_group = group->window;
    XSetWMHints(x->display, x->window, h);
    if (hints) XFree(hints);
}

// The Motif hints that window managers read: border, title bar, system menu,
// minimise and maximise buttons, but no resize handles.
void X11DropResizeHandles(SDL_Window* window) {
    const auto x = X11WindowOf(window);
    if (!x) return;
    Display* display = x->display;
    enum : long { Functions = 1, Decorations = 2 }; // which fields count
    enum : long { AllFunctions = 1 };               // functions
    enum : long { Border = 2, Title = 8, Menu = 16, Minimise = 32, Maximise = 64 }; // decorations
    const long hints[5] = {Functions | Decorations, AllFunctions,
                           Border | Title | Menu | Minimise | Maximise, 0, 0};
    const Atom atom = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(display, x->window, atom, atom, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(hints), 5);
}

void X11Withdraw(SDL_Window* window) {
    const auto x = X11WindowOf(window);
    XWindowAttributes attributes;
    if (!x || !XGetWindowAttributes(x->display, x->window, &attributes)) return;
    XWithdrawWindow(x->display, x->window, XScreenNumberOfScreen(attributes.screen));
    XFlush(x->display);
}

double X11ResourceDpi(SDL_Window* window) {
    const auto x = X11WindowOf(window);
    if (!x) return 0;
    const char* resources = XResourceManagerString(x->display);
    if (!resources) return 0;
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    if (!database) return 0;
    char* type = nullptr;
    XrmValue value{};
    double dpi = 0;
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr)
        dpi = std::strtod(value.addr, nullptr);
    XrmDestroyDatabase(database);
    return dpi;
}

// A window that is not on the screen states its wishes in its own property,
// which the window manager reads as it takes the window on.
void X11MaximiseAtMapping(SDL_Window* window) {
    const auto x = X11WindowOf(window);
    if (!x) return;
    const std::array<Atom, 2> states{
        XInternAtom(x->display, "_NET_WM_STATE_MAXIMIZED_VERT", False),
        XInternAtom(x->display, "_NET_WM_STATE_MAXIMIZED_HORZ", False)};
    XChangeProperty(x->display, x->window, XInternAtom(x->display, "_NET_WM_STATE", False), XA_ATOM,
                    32, PropModeReplace, reinterpret_cast<const unsigned char*>(states.data()),
                    static_cast<int>(states.size()));
    XFlush(x->display);
}
