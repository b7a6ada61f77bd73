// Windows has no X server to share memory with: SDL's window surface always
// serves.
#include "platform/sdl/X11Framebuffer.h"

#include <utility>

struct X11Framebuffer::Shared {};

std::unique_ptr<X11Framebuffer> X11Framebuffer::Make(SDL_Window*, int, int) {
    return nullptr;
}

X11Framebuffer::X11Framebuffer(std::unique_ptr<Shared> shared) : shared_(std::move(shared)) {
}

X11Framebuffer::~X11Framebuffer() = default;

void X11Framebuffer::Put(std::span<const TRect>) {
}
