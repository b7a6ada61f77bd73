// Windows has no X server to share memory with: SDL's window surface always
// serves.
#include "platform/sdl/Framebuffer.h"

#include <utility>

struct Framebuffer::Shared {};

std::unique_ptr<Framebuffer> Framebuffer::Make(SDL_Window*, int, int) {
    return nullptr;
}

Framebuffer::Framebuffer(std::unique_ptr<Shared> shared) : shared_(std::move(shared)) {
}

Framebuffer::~Framebuffer() = default;

void Framebuffer::Put(std::span<const TRect>) {
}
