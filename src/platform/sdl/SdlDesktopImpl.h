// The SDL desktop itself: the video subsystem, the clock, what it lends its
// windows (the icon, the cursors, the frame) and the event dispatch to them.
#pragma once
#include "platform/sdl/AccessibilityBridge.h"
#include "platform/sdl/SdlDesktop.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SdlWindowServices.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <vector>

class SdlClock : public IClock {
  public:
    std::int64_t NowMs() const override { return static_cast<std::int64_t>(SDL_GetTicks64()); }
};

class SdlDesktop : public IDesktop {
  public:
    explicit SdlDesktop(TIconImage icon);
    ~SdlDesktop() override;

    const IClock& Clock() const override { return clock_; }
    std::unique_ptr<TFormWindow> CreateWindow(IWindowHost& host, TForm& form) override;
    bool ProcessNextEvent(std::optional<std::int64_t> deadlineMs) override;
    bool ShowErrorBox(const std::string& title, const std::string& text) override;

  private:
    void WindowGone(SdlWindow* window);
    SdlWindow* WindowFor(Uint32 id) const;
    void Dispatch(const SDL_Event& e);
    // The windows as assistive technology sees them, and the telling of them
    // to a bridge that listens (AccessibilityBridge.h).
    std::vector<AccessibleWindow> DescribeWindows() const;
    void TellAccessibility();

    SdlClock clock_;
    std::unique_ptr<SdlWindowServices> services_;
    std::map<Uint32, SdlWindow*> windows_;
    SdlWindow* main_ = nullptr;
    std::unique_ptr<AccessibilityBridge> bridge_;
};
