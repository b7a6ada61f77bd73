// The desktop window behind a form. The rules of showing, hiding, closing and
// minimising, and the placement state they need, live in the application; a
// window only offers the few primitives below, and each backend reports what
// the player did to the window's host.
#pragma once
#include "platform/drawing/Rect.h"
#include "platform/drawing/Region.h"
#include "platform/drawing/Surface.h"
#include "platform/toolkit/Form.h"
#include "platform/toolkit/Input.h"
#include "platform/toolkit/WindowScale.h"

#include <optional>

class TFormWindow;

// Who hears what the player did to a window: the application. The mirror of
// IFormHost, which hears what a form asks of its window.
class IWindowHost {
  public:
    virtual ~IWindowHost() = default;
    virtual void CloseRequested(TFormWindow& w) = 0;
    virtual void WindowActivated(TFormWindow& w) = 0;
    virtual void WindowDeactivated(TFormWindow& w) = 0;
    virtual void WindowMinimised(TFormWindow& w) = 0;
    virtual void WindowRestored(TFormWindow& w) = 0;
};

class TFormWindow {
  public:
    TFormWindow(IWindowHost& host, TForm& form) : host_(host), form_(form) {}
    virtual ~TFormWindow() = default;
    TFormWindow(const TFormWindow&) = delete;
    TFormWindow& operator=(const TFormWindow&) = delete;

    TForm& Form() const { return form_; }
    IWindowHost& Host() const { return host_; }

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
    // Repaints whatever of the form needs it into the window's pixels, hands
    // what changed to the backend to show, then gives a pointer resting over
    // the window the shape of what now lies under it: a handler or a timer
    // may have shown, hidden, enabled or disabled it, or scrolled it away.
    void Present();

    // The window's one input door. Every backend hands the player's input
    // here: the desktop's events, the page's, the in-memory tests, and an
    // assistive technology's action (a click at an element's point). Points
    // are in device pixels of the client area (a game pixel is Scale() of
    // them each way); after each pointer event the pointer takes the shape of
    // what lies under it. A backend's own rules come first: activating the
    // window on a press, telling a double-click.
    void PointerPressed(TMouseButton button, TPoint at, bool doubleClick = false);
    void PointerMoved(TPoint at);
    void PointerReleased(TMouseButton button, TPoint at);
    // A left press and release at `at`, as a player's click or an accessible
    // action's.
    void ClickAt(TPoint at);
    // The wheel turned by `notches`, positive away from the player.
    void WheelTurned(int notches);
    // A key the program handles (HandledKeys) went down or up.
    void KeyPressed(int key, TShiftState shift);
    void KeyReleased(int key, TShiftState shift);

  protected:
    // The window's pixels, in device pixels (the form's size times the
    // scale). Where they are new (or were changed behind the form's back), the
    // backend invalidates the whole form first.
    virtual Surface& PaintTarget() = 0;
    // Shows the `changed` part of the pixels (or more, where the backend
    // knows the screen missed more) on the screen.
    virtual void Upload(const TRegion& changed) = 0;
    // Where the pointer rests over the client area, in device pixels, if it
    // does: by default where the door last had it.
    virtual std::optional<TPoint> RestingPointer() const { return lastPointer_; }
    // Gives the pointer over this window the shape `shape`.
    virtual void ShowPointer(TCursor /*shape*/) {}

    // What a backend needs to show game pixels on its screen's device pixels.
    void SetScale(int n) { scale_.SetFactor(n); }
    int GameCoordinate(int device) const { return scale_.ToGame(device); }
    int GameSize(int device) const { return scale_.GameLength(device); }
    TRect GameRect(const TRect& device) const { return scale_.ToGame(device); }

  private:
    IWindowHost& host_;
    TForm& form_;
    WindowScale scale_;
    std::optional<TPoint> lastPointer_;

    // The one place where the pointer's shape is worked out: the shape of
    // what lies at device point `at`.
    void ShapePointerAt(TPoint at);
};
