// One form's real window: an SDL window whose surface shows the form's pixels,
// with the primitives of showing, moving and raising that the application's
// window rules are made of.
#pragma once
#include "platform/drawing/ColourCube.h"
#include "platform/drawing/Region.h"
#include "platform/drawing/Surface.h"
#include "platform/sdl/Framebuffer.h"
#include "platform/sdl/SdlWindowServices.h"
#include "platform/toolkit/FormWindow.h"
#include "platform/toolkit/WindowFrame.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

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
    void ShowPointer(TCursor cursor) override;

  private:
    void FollowDensity();
    // The frame the window manager put around the window.
    TFrameInsets FrameBorders() const;
    // A window of fixed size that is not maximised goes back to its size;
    // true when it had another.
    bool UndoResize(int width, int height);
    void TakeOffScreen();
    bool UseFramebuffer();
    bool UsePixelsOf(SDL_Surface* target);
    void CopyToWindow(SDL_Surface* target, const TRegion& area);
    void ConvertTo(SDL_Surface* target, const TRect& r);

    SdlWindowServices& services_;
    SDL_Window* window_ = nullptr;
    bool shown_ = false;
    bool everShown_ = false;
    bool maximisedWhenHidden_ = false;
    bool everScaled_ = false;
    bool fixedSize_ = false; // a fixed frame that may be maximised
    // What the form paints into: the system's framebuffer where it has one
    // for the window, or SDL's window buffer where its format allows, else
    // pixels of our own.
    std::unique_ptr<Framebuffer> framebuffer_;
    bool noFramebuffer_ = false;
    Surface pixels_;
    bool fullUpdate_ = false;
    // SDL's window buffer, where it is the way to the screen.
    SDL_Surface* target_ = nullptr;
    // The rectangles of the last copy, kept to spare an allocation each time.
    std::vector<SDL_Rect> rects_;
    // The colours of a window of 8 bits a pixel, once it has been drawn in.
    std::optional<ColourCube> cube_;
};
