// The SDL desktop itself: the video subsystem, the clock, the cursors, the
// application icon and the event dispatch to the windows.
#pragma once
#include "platform/sdl/SdlDesktop.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/toolkit/Input.h"

#include <SDL.h>

#include <map>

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

    // For the windows.
    void PutIconOn(SDL_Window* window) const;
    void SetCursor(TCursor cursor);
    // The frame the window manager put around a shown window with a title
    // bar, or none before one was shown.
    TFrameInsets TypicalFrame() const { return frame_; }
    void NoteFrame(const TFrameInsets& frame);
    void WindowGone(SdlWindow* window);

  private:
    SdlWindow* WindowFor(Uint32 id) const;
    void Dispatch(const SDL_Event& e);

    SdlClock clock_;
    SDL_Surface* icon_ = nullptr;
    TIconImage iconImage_;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    TCursor cursor_ = TCursor::crDefault;
    std::map<Uint32, SdlWindow*> windows_;
    SdlWindow* main_ = nullptr;
    TFrameInsets frame_;
};
