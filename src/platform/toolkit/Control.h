// Elements of a form: a rectangle in the form's client pixels with the flags
// Visible and Enabled, a cursor and at most one click handler. Hidden and
// disabled elements take no clicks; setting a flag to the value it already has
// changes nothing and repaints nothing.
#pragma once
#include "platform/drawing/Rect.h"
#include "platform/toolkit/Component.h"
#include "platform/toolkit/Input.h"

#include <string>

class Surface;
class TForm;

class TControl : public TComponent {
  public:
    explicit TControl(TForm& form);

    TForm& Form() const { return form_; }

    int Left() const { return bounds_.left; }
    int Top() const { return bounds_.top; }
    int Width() const { return bounds_.width; }
    int Height() const { return bounds_.height; }
    const TRect& BoundsRect() const { return bounds_; }
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor) { cursor_ = cursor; }

    TNotifyEvent OnClick;
    // Runs the click handler, if any, with this element as the sender.
    virtual void Click();

    // What assistive technology calls the element, in Windows-1252 bytes, as
    // the game names it (empty: a button goes by its caption, a label by its
    // text, anything else is not told); and whether a change of the element's
    // text is read out as it happens.
    const std::string& AccessibleName() const { return accessibleName_; }
    void SetAccessibleName(std::string name) { accessibleName_ = std::move(name); }
    bool Announced() const { return announced_; }
    void SetAnnounced(bool announced) { announced_ = announced; }

    // Windowed controls (push buttons) lie above every drawn element and can
    // hold the keyboard focus.
    virtual bool IsWindowed() const { return false; }
    // Whether the element can take the keyboard focus now, and the key that
    // presses it from anywhere in the window (an upper-case letter, or 0).
    virtual bool CanFocus() const { return false; }
    virtual int AccessKey() const { return 0; }
    // Keys reaching the focused element; true when the element used the key.
    virtual bool KeyDown(int /*key*/, TShiftState /*shift*/) { return false; }
    virtual bool KeyUp(int /*key*/, TShiftState /*shift*/) { return false; }
    // The element took or lost the focus, or its window the activation.
    virtual void FocusChanged() {}
    // A second press of a double-click reaches drawn elements as a double-click,
    // which none of ours handles; a push button takes it as another press.
    virtual bool TakesDoubleClickAsPress() const { return false; }
    // The form was adopted by the application (or let go), which changes the
    // timers it lends its elements.
    virtual void TimersChanged() {}

    // Paints the element in the form's client coordinates; the form has already
    // clipped the surface to the element's rectangle.
    virtual void Paint(Surface& surface) const = 0;
    // Whether Paint sets every pixel of the element's rectangle, so that
    // nothing beneath it need be painted first.
    virtual bool PaintsAllOfItself() const { return false; }

    // Pointer and keyboard events that reach this element, in client pixels.
    virtual void MouseDown(int /*x*/, int /*y*/) {}
    virtual void MouseMove(int /*x*/, int /*y*/, bool /*inside*/) {}
    virtual void MouseUp(int /*x*/, int /*y*/) {}

    // Asks the form to repaint this element's rectangle.
    void Invalidate() const;

  protected:
    // Changes the bounds, repainting both the old and the new rectangle.
    void ChangeBounds(const TRect& r);

  private:
    TForm& form_;
    TRect bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    TCursor cursor_ = TCursor::crDefault;
    std::string accessibleName_;
    bool announced_ = false;
};
