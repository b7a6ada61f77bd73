// How one window's pixels reach the screen. There are three routes; the first
// that works for the window is taken at each painting and kept as `Route()`:
//
//   route               the form paints into               shown by
//   SharedFramebuffer   the system's framebuffer for the   Framebuffer::Put, which
//                       window (on X11, memory shared      does not wait for the
//                       with the server), made anew at     server
//                       each size
//   WindowBuffer        SDL's window buffer, where it      SDL_UpdateWindowSurfaceRects
//                       holds pixels as ours are
//                       (0x00RRGGBB words)
//   ConvertedCopy       pixels of our own, converted       the same, after the copy
//                       into SDL's buffer at each copy
//
// Once the system has no framebuffer for the window, it is not asked again.
#pragma once
#include "platform/drawing/Color.h"
#include "platform/drawing/ColourCube.h"
#include "platform/drawing/Region.h"
#include "platform/drawing/Surface.h"
#include "platform/sdl/Framebuffer.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

class PixelRoute {
  public:
    enum class Route { Undecided, SharedFramebuffer, WindowBuffer, ConvertedCopy };

    // The route of `window`'s pixels, which it outlives.
    explicit PixelRoute(SDL_Window* window) : window_(window) {}
    PixelRoute(const PixelRoute&) = delete;
    PixelRoute& operator=(const PixelRoute&) = delete;

    Route Taken() const { return route_; }
    // Readies the pixels for painting at the window's size now, new pixels of
    // our own filled with `fill`. Returns true when they are new, and so must
    // all be painted. Throws where the window cannot be drawn in.
    bool Prepare(TColor fill);
    // The pixels the form paints into, once prepared.
    Surface& Pixels() { return pixels_; }
    // Shows the `changed` part of the pixels on the screen, or all of them
    // where the screen missed more. Throws where the window cannot be shown.
    void Show(const TRegion& changed);
    // The screen missed what the window showed (it was hidden, covered,
    // resized): the next Show shows all of the pixels.
    void ShowAllNext() { showAll_ = true; }

  private:
    bool UseFramebuffer(int width, int height);
    bool UseWindowBuffer(TColor fill);
    void Send(const TRegion& area);
    void CopyToWindow(const TRegion& area);
    void ConvertTo(const TRect& r);

    SDL_Window* window_;
    Route route_ = Route::Undecided;
    std::unique_ptr<Framebuffer> framebuffer_;
    Surface pixels_;
    bool showAll_ = false;
    // SDL's window buffer, on its routes, as the last preparing found it.
    SDL_Surface* buffer_ = nullptr;
    // The rectangles of the last copy, kept to spare an allocation each time.
    std::vector<SDL_Rect> rects_;
    // The colours of a window of 8 bits a pixel, once it has been drawn in.
    std::optional<ColourCube> cube_;
};
