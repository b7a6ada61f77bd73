// A Unix desktop: no bridge yet. Nothing listens, so the desktop describes nothing.
#include "platform/sdl/AccessibilityBridge.h"

namespace {

class SilentBridge : public AccessibilityBridge {
  public:
    bool Listening() const override { return false; }
    void Describe(std::span<const AccessibleWindow>) override {}
    void WindowMade(std::uint32_t, SDL_Window*) override {}
    void WindowGone(std::uint32_t) override {}
};

} // namespace

std::unique_ptr<AccessibilityBridge> AccessibilityBridge::Start(DescribeNow) {
    return std::make_unique<SilentBridge>();
}
