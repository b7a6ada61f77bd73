// Windows: MSAA, which NVDA reads directly and Narrator through the system's
// proxy. Each window of the program answers for its client area (MsaaWindow);
// the bridge starts listening when a client first asks any of them, and
// until then the desktop describes nothing. Every call, the screen reader's
// included, comes on the game's thread: COM runs single-threaded there, and
// SDL's wait for events dispatches the readers' calls.
#include "platform/sdl/AccessibilityBridge.h"

#include "platform/sdl/windows/MsaaWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <map>
#include <utility>

namespace {

HWND SystemWindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WINDOWS) return nullptr;
    return info.info.win.window;
}

class MsaaBridge : public AccessibilityBridge {
  public:
    explicit MsaaBridge(DescribeNow describeNow) : describeNow_(std::move(describeNow)) {}

    bool Listening() const override { return listening_; }

    void Describe(std::span<const AccessibleWindow> windows) override {
        for (const AccessibleWindow& window : windows)
            if (const auto it = windows_.find(window.id); it != windows_.end())
                it->second->Describe(window);
    }

    void WindowMade(std::uint32_t id, SDL_Window* window) override {
        HWND system = SystemWindowOf(window);
        if (!system) return;
        windows_[id] = std::make_unique<MsaaWindow>(
            system, [id](int index, TPoint clickAt) { PostAccessibleClick(id, index, clickAt); },
            [this] { Listen(); });
    }

    void WindowGone(std::uint32_t id) override { windows_.erase(id); }

  private:
    // A client has come: every window takes its description as it stands,
    // and from now on hears of each step.
    void Listen() {
        if (listening_) return;
        listening_ = true;
        for (const AccessibleWindow& window : describeNow_())
            if (const auto it = windows_.find(window.id); it != windows_.end())
                it->second->Take(window);
    }

    DescribeNow describeNow_;
    bool listening_ = false;
    std::map<std::uint32_t, std::unique_ptr<MsaaWindow>> windows_;
};

} // namespace

std::unique_ptr<AccessibilityBridge> AccessibilityBridge::Start(DescribeNow describeNow) {
    return std::make_unique<MsaaBridge>(std::move(describeNow));
}
