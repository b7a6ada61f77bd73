// The three routes of a window's pixels to the screen, and the conversion of
// our pixels into SDL's window buffer where they are not laid out alike.
#include "platform/sdl/PixelRoute.h"

#include "platform/sdl/SystemWindow.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

bool PixelRoute::Prepare(TColor fill) {
    buffer_ = nullptr;
    if (route_ == Route::Undecided || route_ == Route::SharedFramebuffer) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        if (framebuffer_ && framebuffer_->Width() == w && framebuffer_->Height() == h) return false;
        if (UseFramebuffer(w, h)) return true;
    }
    buffer_ = SDL_GetWindowSurface(window_);
    if (!buffer_)
        throw std::runtime_error(std::string("cannot draw in a window (") + SDL_GetError() + ")");
    return UseWindowBuffer(fill);
}

// A framebuffer made for the window's new size, where the system has one for
// it; true while it does.
bool PixelRoute::UseFramebuffer(int width, int height) {
    pixels_ = Surface();
    framebuffer_ = nullptr;
    framebuffer_ = Framebuffer::Make(window_, width, height);
    if (!framebuffer_) return false;
    route_ = Route::SharedFramebuffer;
    pixels_ = Surface(framebuffer_->Pixels(), width, height, framebuffer_->Stride());
    showAll_ = true;
    return true;
}

// Where SDL's window buffer holds pixels as ours are (0x00RRGGBB words, as on
// every 24- and 32-bit X display), the form paints straight into it and no
// second copy of the window exists; otherwise into our pixels, converted at
// each copy. Returns true when the pixels are new and must all be painted.
bool PixelRoute::UseWindowBuffer(TColor fill) {
    const bool direct = buffer_->format->format == SDL_PIXELFORMAT_RGB888 &&
                        buffer_->pitch % 4 == 0 && !SDL_MUSTLOCK(buffer_);
    auto* words = static_cast<std::uint32_t*>(buffer_->pixels);
    if (direct) {
        route_ = Route::WindowBuffer;
        if (pixels_.Borrowed() && pixels_.Row(0) == words && pixels_.Width() == buffer_->w &&
            pixels_.Height() == buffer_->h)
            return false;
        pixels_ = Surface(words, buffer_->w, buffer_->h, buffer_->pitch / 4);
        return true;
    }
    route_ = Route::ConvertedCopy;
    if (!pixels_.Borrowed() && pixels_.Width() == buffer_->w && pixels_.Height() == buffer_->h)
        return false;
    pixels_.Resize(buffer_->w, buffer_->h, fill);
    return true;
}

void PixelRoute::Show(const TRegion& changed) {
    if (showAll_)
        Send(TRegion(pixels_.Bounds()));
    else
        Send(changed);
    showAll_ = false;
}

void PixelRoute::Send(const TRegion& area) {
    if (route_ == Route::SharedFramebuffer)
        framebuffer_->Put(area.Rects());
    else
        CopyToWindow(area);
}

// A window that cannot be drawn in ends the program with the reason: a game
// whose windows stay blank is no game.
void PixelRoute::CopyToWindow(const TRegion& area) {
    const TRegion region =
        area.Intersect({0, 0, buffer_->w, buffer_->h}).Intersect(pixels_.Bounds());
    if (region.IsEmpty()) return;
    rects_.clear();
    for (const TRect& r : region.Rects())
        rects_.push_back({r.left, r.top, r.width, r.height});
    if (route_ == Route::ConvertedCopy) {
        if (SDL_MUSTLOCK(buffer_)) SDL_LockSurface(buffer_);
        try {
            for (const TRect& r : region.Rects())
                ConvertTo(r);
        } catch (...) {
            if (SDL_MUSTLOCK(buffer_)) SDL_UnlockSurface(buffer_);
            throw;
        }
        if (SDL_MUSTLOCK(buffer_)) SDL_UnlockSurface(buffer_);
    }
    if (SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size())) != 0)
        throw std::runtime_error(std::string("cannot show a window (") + SDL_GetError() + ")");
}

void PixelRoute::ConvertTo(const TRect& r) {
    auto* dst = static_cast<Uint8*>(buffer_->pixels) + r.top * buffer_->pitch +
                r.left * buffer_->format->BytesPerPixel;
    const void* src = pixels_.Row(r.top) + r.left;
    const int srcPitch = pixels_.Stride() * 4;
    const Uint32 format = buffer_->format->format;
    if (format == SDL_PIXELFORMAT_RGB888) {
        for (int y = 0; y < r.height; ++y)
            std::memcpy(dst + y * buffer_->pitch, static_cast<const Uint8*>(src) + y * srcPitch,
                        static_cast<std::size_t>(r.width) * 4);
    } else if (format == SDL_PIXELFORMAT_INDEX8) {
        if (!cube_) {
            ColourCube cube;
            if (!AllocateColourCube(window_, cube))
                throw std::runtime_error("the display gives a window of 8 bits a pixel none of "
                                         "the colours it needs");
            cube_ = cube;
        }
        cube_->Convert(pixels_, r, dst, buffer_->pitch);
    } else if (SDL_ISPIXELFORMAT_INDEXED(format) ||
               SDL_ConvertPixels(r.width, r.height, SDL_PIXELFORMAT_RGB888, src, srcPitch, format,
                                 dst, buffer_->pitch) != 0) {
        throw std::runtime_error(std::string("cannot draw in a window of pixel format ") +
                                 SDL_GetPixelFormatName(format));
    }
}
