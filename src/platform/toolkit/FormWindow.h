// The desktop window behind a form. The rules of showing, hiding, closing and
// minimising, and the placement state they need, live in the application; a
// window only offers the few primitives below, and each backend reports what
// the player did straight to the application.
#pragma once
#include "platform/drawing/Rect.h"
#include "platform/toolkit/Form.h"
#include "platform/toolkit/WindowScale.h"

class TApplication;

class TFormWindow {
  public:
    TFormWindow(TApplication& app, TForm& form) : app_(app), form_(form) {}
    virtual ~TFormWindow() = default;
    TFormWindow(const TFormWindow&) = delete;
    TFormWindow& operator=(const TFormWindow&) = delete;

    TForm& Form() const { return form_; }
    TApplication& App() const { return app_; }

    // Device pixels a game pixel, each way, on the window's screen.
    int Scale() const { return scale_.Factor(); }

    // Outer bounds are in game pixels, frame and title bar included; a
    // window never shown reports where and how large it would be, by the
    // frame it is expected to get.
    virtual TRect OuterBounds() const = 0;
    virtual void MoveOuterTo(int left, int top) = 0;
    // Whether OuterBounds knows the window's real frame (some desktops tell it
    // only once the window has been on the screen).
    virtual bool FrameKnown() const = 0;
    // Puts the window on the screen or takes it off, nothing more.
    virtual void SetShown(bool shown) = 0;
    virtual bool Shown() const = 0;
    // Brings the window to the top of the desktop's order and activates it.
    virtual void BringToFront() = 0;
    // Repaints whatever of the form needs it and presents it; a pointer resting
    // over the window takes the shape of what now lies under it.
    virtual void Present() = 0;

  protected:
    // What a backend needs to show game pixels on its screen's device pixels.
    void SetScale(int n) { scale_.SetFactor(n); }
    int GameCoordinate(int device) const { return scale_.ToGame(device); }
    int GameSize(int device) const { return scale_.GameLength(device); }
    TRect GameRect(const TRect& device) const { return scale_.ToGame(device); }
    TRegion RepaintInto(Surface& device) { return scale_.Repaint(form_, device); }

  private:
    TApplication& app_;
    TForm& form_;
    TWindowScale scale_;
};
