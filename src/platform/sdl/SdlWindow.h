// One form's real window: an SDL window with the primitives of showing,
// moving and raising that the application's window rules are made of, and the
// translation of its events into the window's input door. How its pixels
// reach the screen is the PixelRoute's.
#pragma once
#include "platform/drawing/Region.h"
#include "platform/drawing/Surface.h"
#include "platform/sdl/PixelRoute.h"
#include "platform/sdl/SdlWindowServices.h"
#include "platform/toolkit/FormWindow.h"
#include "platform/toolkit/WindowFrame.h"

#include <SDL.h>

#include <memory>
#include <optional>

class SdlWindow : public TFormWindow {
  public:
    // Makes the window, hidden. `groupLeader` is the main window, or nullptr
    // for the main window itself; `services` outlives the window.
    SdlWindow(IWindowHost& host, TForm& form, SdlWindowServices& services, SdlWindow* groupLeader);
    ~SdlWindow() override;

    SDL_Window* Handle() const { return window_; }
    Uint32 Id() const { return SDL_GetWindowID(window_); }

    TRect OuterBounds() const override;
    void MoveOuterTo(int left, int top) override;
    bool FrameKnown() const override;
    void SetShown(bool shown) override;
    bool Shown() const override { return shown_; }
    void BringToFront() override;

    // Desktop events for this window.
    void HandleWindowEvent(const SDL_WindowEvent& e);
    void HandleMouseButton(const SDL_MouseButtonEvent& e);
    void HandleMouseMotion(const SDL_MouseMotionEvent& e);
    void HandleKey(const SDL_KeyboardEvent& e);
    void HandleWheel(const SDL_MouseWheelEvent& e);

  protected:
    Surface& PaintTarget() override;
    void Upload(const TRegion& changed) override;
    std::optional<TPoint> RestingPointer() const override;
    void ShowPointer(TCursor shape) override;

  private:
    void FollowDensity();
    // The frame the window manager put around the window.
    TFrameInsets FrameBorders() const;
    // A window of fixed size that is not maximised goes back to its size;
    // true when it had another.
    bool UndoResize(int width, int height);
    void TakeOffScreen();

    SdlWindowServices& services_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<PixelRoute> route_;
    bool shown_ = false;
    bool everShown_ = false;
    bool maximisedWhenHidden_ = false;
    bool everScaled_ = false;
    bool fixedSize_ = false; // a fixed frame that may be maximised
};
