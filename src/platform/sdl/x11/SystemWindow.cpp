// One window on an X11 desktop (or a Wayland one, where Xlib has no window to
// act on and each of these does nothing): the program's windows form one X
// window group, the secondary ones keep off the task bar, the density comes
// from Xft.dpi, and the rest is asked of the window manager through the
// window's properties.
#include "platform/sdl/SystemWindow.h"

#include "platform/sdl/x11/X11Window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>

#include <array>
#include <cstdlib>

namespace {

// The desktop's density in dots an inch as it tells its programs (the
// resource Xft.dpi, which the desktops set when they scale), or 0 without one.
double ResourceDpi(SDL_Window* window) {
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

Uint32 SecondaryWindowFlags() {
    // One task-bar entry for the program: the main window's.
    return SDL_WINDOW_SKIP_TASKBAR;
}

// The X window group makes the desktop treat the windows as one program
// without keeping the secondary ones above the main one, as a transient
// window would be kept.
void JoinProgram(SDL_Window* window, SDL_Window* main) {
    const auto x = X11WindowOf(window);
    const auto group = X11WindowOf(main);
    if (!x || !group) return;
    XWMHints* hints = XGetWMHints(x->display, x->window);
    XWMHints fresh{};
    XWMHints* h = hints ? hints : &fresh;
    h->flags |= WindowGroupHint;
    h->window_group = group->window;
    XSetWMHints(x->display, x->window, h);
    if (hints) XFree(hints);
}

int DesktopScale(SDL_Window* window) {
    // The desktops that scale their X programs say so in Xft.dpi; a Wayland
    // window's pixels are the compositor's to scale.
    return ScaleForDpi(ResourceDpi(window));
}

// The Motif hints that window managers read: border, title bar, system menu,
// minimise and maximise buttons, but no resize handles.
void DropResizeHandles(SDL_Window* window) {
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

void WithdrawWindow(SDL_Window* window) {
    const auto x = X11WindowOf(window);
    XWindowAttributes attributes;
    if (!x || !XGetWindowAttributes(x->display, x->window, &attributes)) return;
    XWithdrawWindow(x->display, x->window, XScreenNumberOfScreen(attributes.screen));
    XFlush(x->display);
}

// A window that is not on the screen states its wishes in its own property,
// which the window manager reads as it takes the window on.
void MaximiseWhenShown(SDL_Window* window) {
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

bool AllocateColourCube(SDL_Window* window, ColourCube& cube) {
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
