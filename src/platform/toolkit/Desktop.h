// The desktop as the application sees it: it makes a window for each form,
// tells the time, paints at the end of each step and shows error boxes. The
// SDL backend talks to a real display and the headless one keeps everything in
// memory; both can wait for their next event (WaitingDesktop.h). The web one
// is a browser page, which cannot wait and drives each step as an event comes.
#pragma once
#include "platform/toolkit/Clock.h"

#include <memory>
#include <string>

class IWindowHost;
class TApplication;
class TForm;
class TFormWindow;

class IDesktop {
  public:
    virtual ~IDesktop() = default;

    virtual const IClock& Clock() const = 0;

    // Makes the desktop window of a newly created form, still hidden. The
    // first window made is the main window; the others belong to its group.
    // The window reports what the player does to it to `host`.
    virtual std::unique_ptr<TFormWindow> CreateWindow(IWindowHost& host, TForm& form) = 0;

    // The paint that ends each step of the loop while the program runs:
    // presents what changed in the shown windows (TApplication::PaintDirty). A
    // desktop that draws more than the windows' pixels (the page draws their
    // frames, and tells assistive technology what they hold) adds that here.
    virtual void Paint(TApplication& app);

    // Shows an error message box and waits until it is closed. The program's
    // windows are disabled meanwhile: input that reaches them while the box is
    // open is dropped, not handled once it closes. Returns false when the
    // desktop could not show it.
    virtual bool ShowErrorBox(const std::string& title, const std::string& text) = 0;
};
