// The desktop window behind a form. The rules of showing, hiding, closing and
// minimising live in the application; a window only carries them out with a
// few primitives that each desktop provides, and reports what the player did.
#pragma once
#include "platform/toolkit/Form.h"
#include "platform/drawing/Rect.h"

class TApplication;

class TFormWindow : public IFormWindow {
  public:
    TFormWindow(TApplication& app, TForm& form) : app_(app), form_(form) {}

    TForm& Form() const { return form_; }
    TApplication& App() const { return app_; }

    // What the form asks for; the application decides what it means.
    void Show() override;
    void Hide() override;

    // Primitives. Outer bounds are in screen pixels, frame and title bar
    // included; a window never shown reports where and how large it would be.
    virtual TRect OuterBounds() const = 0;
    virtual void MoveOuterTo(int left, int top) = 0;
    // Puts the window on the screen or takes it off, nothing more.
    virtual void SetShown(bool shown) = 0;
    virtual bool Shown() const = 0;
    // Brings the window to the top of the desktop's order and activates it.
    virtual void BringToFront() = 0;
    // Presents whatever of the form needs repainting.
    virtual void Present() = 0;

    // What the desktop reports: the player asked to close the window, the
    // window gained or lost the activation, was minimised or restored.
    void CloseRequested();
    void Activated();
    void Deactivated();
    void Minimised();
    void Restored();

    // Application bookkeeping.
    bool placed = false;     // the first-showing placement has been done
    bool takenAlong = false; // hidden because the main window was minimised

  private:
    TApplication& app_;
    TForm& form_;
};
