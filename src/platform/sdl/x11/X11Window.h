// The X display and window beneath an SDL window, for the files that speak
// Xlib themselves.
#pragma once
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <optional>

struct X11Window {
    Display* display = nullptr;
    Window window = 0;
};

// Empty where `window` is not on X11 (a Wayland desktop).
inline std::optional<X11Window> X11WindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    return X11Window{info.info.x11.display, info.info.x11.window};
}
