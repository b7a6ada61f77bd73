// A window's pixels as 0x00RRGGBB words that the system puts on the screen
// without waiting for it: on X11, memory shared with the X server (widened on
// a screen of 10 bits a channel, x11/Framebuffer.cpp). SDL's own window
// surface waits for a reply after every update: a second wake-up for each
// step of an animation, which costs more than the step's painting. Where the
// system has no such way (windows/), SDL's surface always serves.
#pragma once
#include "platform/drawing/Rect.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class Framebuffer {
  public:
    // Pixels for `window`, `width` x `height`; nullptr where the system has no
    // such way for it (on X11: a window on Wayland, a server that shares no
    // memory with us, pixels neither 0x00RRGGBB words nor 10 bits a channel):
    // SDL's surface serves there.
    static std::unique_ptr<Framebuffer> Make(SDL_Window* window, int width, int height);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint32_t* Pixels() const { return pixels_; }
    // Pixels from one row to the next.
    int Stride() const { return stride_; }

    // Sends these rectangles of the pixels to the window. The server copies
    // them as it comes to the requests; pixels painted again before then show
    // as newly painted, and the next Put sends them once more, so the window
    // always ends up right.
    void Put(std::span<const TRect> rects);

  private:
    struct Shared;
    explicit Framebuffer(std::unique_ptr<Shared> shared);
    // Writes rectangle `r` of our pixels into the shared ones, 10 bits a channel.
    void Widen(const TRect& r);
    std::unique_ptr<Shared> shared_;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    std::uint32_t* pixels_ = nullptr;
    // Where the window's pixels are not laid out as ours, the pixels painted.
    std::vector<std::uint32_t> ours_;
};
