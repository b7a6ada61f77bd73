// What the SDL desktop lends each of its windows: the application icon, the
// pointer's shapes, the frame the window manager puts around a window, and a
// word when a window ends. The desktop owns the one object, made once SDL
// runs, and outlives its windows.
#pragma once
#include "platform/toolkit/IconImage.h"
#include "platform/toolkit/Input.h"
#include "platform/toolkit/WindowFrame.h"

#include <SDL.h>

#include <functional>

class SdlWindow;

class SdlWindowServices {
  public:
    // `windowGone` hears of each window as it ends.
    SdlWindowServices(TIconImage icon, std::function<void(SdlWindow*)> windowGone);
    ~SdlWindowServices();
    SdlWindowServices(const SdlWindowServices&) = delete;
    SdlWindowServices& operator=(const SdlWindowServices&) = delete;

    void PutIconOn(SDL_Window* window) const;
    // The pointer's shape over every window of the program.
    void SetPointerShape(TCursor shape);
    // The frame the window manager put around a shown window with a title
    // bar, or none before one was shown.
    TFrameInsets TypicalFrame() const { return frame_; }
    void NoteFrame(const TFrameInsets& frame);
    void WindowGone(SdlWindow* window) const { windowGone_(window); }

  private:
    // The icon's pixels, which the icon's surface borrows.
    TIconImage iconImage_;
    SDL_Surface* icon_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    TCursor shape_ = TCursor::crDefault;
    TFrameInsets frame_;
    std::function<void(SdlWindow*)> windowGone_;
};
