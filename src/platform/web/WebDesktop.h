// The desktop in a browser page, beneath the toolkit's desktop interface. A
// page cannot wait for events, so the program runs in steps: each input event,
// each due timer, then a paint of what changed, after which control goes back
// to the browser until the next callback.
#pragma once
#include "platform/toolkit/Desktop.h"
#include "platform/toolkit/IconImage.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TApplication;
class WebWindow;

class PageClock : public IClock {
  public:
    std::int64_t NowMs() const override;
};

class WebDesktop : public IDesktop {
  public:
    // `icon`, if usable, becomes the page's.
    explicit WebDesktop(TIconImage icon);
    ~WebDesktop() override;

    const IClock& Clock() const override { return clock_; }
    std::unique_ptr<TFormWindow> CreateWindow(IWindowHost& host, TForm& form) override;
    // The page hands over events through callbacks; nothing here ever waits.
    bool ProcessNextEvent(std::optional<std::int64_t> deadlineMs) override;
    bool ShowErrorBox(const std::string& title, const std::string& text) override;

    void WindowGone(WebWindow* window);
    // Runs `step` (an event's handling), reporting an error that escapes it,
    // then finishes the step: the due timers, the paint, the next wake-up.
    template <class F> void Step(F&& step);
    TApplication* App() const { return app_; }

    // Input as the page reports it, in viewport pixels.
    bool PointerPressed(int button, int clientX, int clientY, double timeMs);
    bool PointerMoved(int clientX, int clientY);
    bool PointerReleased(int button, int buttons, int clientX, int clientY);
    bool WheelTurned(double deltaY, int clientX, int clientY);
    bool Key(bool down, int keyCode, bool shift, bool alt, bool ctrl, bool meta);
    void PageFocus(bool focused);
    WebWindow* Window(int index) const;

    // Drives `app`, made on this desktop with its forms created: shows the
    // main window and returns, leaving the rest to the page's events and
    // timers. Once closing the main window has ended the program, `ended` is
    // called (the application may go then) and the page says so.
    void Begin(TApplication& app, std::function<void()> ended);

  private:
    void FinishStep();
    void ScheduleWakeUp();
    static void WakeUp(void* desktop);
    void Listen();

    PageClock clock_;
    std::vector<WebWindow*> windows_;
    TApplication* app_ = nullptr;
    std::function<void()> ended_;
    long timeout_ = 0;
    // The window that took the last press, which gets the pointer until every
    // button is up again.
    WebWindow* capture_ = nullptr;
    // The last press, for telling a double-click.
    struct Press {
        WebWindow* window = nullptr;
        int button = -1;
        int x = 0, y = 0;
        double timeMs = 0;
        int count = 0;
    } lastPress_;
};
