// The SDL desktop itself: the video subsystem, the clock, what it lends its
// windows (the icon, the pointer shapes, the frame) and the event dispatch to them.
#pragma once
#include "platform/sdl/SdlDesktop.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SdlWindowServices.h"

#include <SDL.h>

#include <map>
#include <memory>

class SdlClock : public IClock {
  public:
    std::int64_t NowMs() const override { return static_cast<std::int64_t>(SDL_GetTicks64()); }
};

class SdlDesktop : public IWaitingDesktop {
  public:
    explicit SdlDesktop(TIconImage icon);
    ~SdlDesktop() override;

    const IClock& Clock() const override { return clock_; }
    std::unique_ptr<TFormWindow> CreateWindow(IWindowHost& host, TForm& form) override;
    bool ShowErrorBox(const std::string& title, const std::string& text) override;

  protected:
    bool WaitForEvent(std::optional<std::int64_t> deadlineMs) override;
    void HandleEvent() override;

  private:
    void WindowGone(SdlWindow* window);
    SdlWindow* WindowFor(Uint32 id) const;
    void Dispatch(const SDL_Event& e);

    SdlClock clock_;
    std::unique_ptr<SdlWindowServices> services_;
    std::map<Uint32, SdlWindow*> windows_;
    SdlWindow* main_ = nullptr;
    // The event the last wait took, if it took one.
    SDL_Event event_{};
    bool taken_ = false;
};
