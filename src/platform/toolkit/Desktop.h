// The desktop as the application sees it: it makes a window for each form,
// tells the time, hands over one event at a time and shows error boxes. The SDL
// backend talks to a real display; the headless one keeps everything in memory;
// the web one is a browser page, which hands its events over as they come
// rather than being waited on.
#pragma once
#include "platform/toolkit/Clock.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class IWindowHost;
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

    // Waits until an event comes or the clock reaches `deadlineMs` (forever
    // without one), then handles at most one event. Returns false when no event
    // can ever come again, which only a scripted desktop knows.
    virtual bool ProcessNextEvent(std::optional<std::int64_t> deadlineMs) = 0;

    // Shows an error message box and waits until it is closed. The program's
    // windows are disabled meanwhile: input that reaches them while the box is
    // open is dropped, not handled once it closes. Returns false when the
    // desktop could not show it.
    virtual bool ShowErrorBox(const std::string& title, const std::string& text) = 0;
};
