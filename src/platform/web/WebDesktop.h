// The desktop in a browser page, beneath the toolkit's desktop interface. The
// program runs in a worker beside the page and cannot wait for events, so it
// runs in steps: each input event the page hands over, each due timer, then a
// paint of what changed, after which control goes back to the browser until
// the next message or timeout.
//
// Implemented: windows that the page draws as elements, with the classic
//   frames and a title bar of our own with the application icon, which the
//   page has from its build (dragged, minimised to the page's task bar,
//   maximised, closed); the pixels of each change sent to the page's
//   canvases; the mouse, a finger and a pen as presses, moves and releases,
//   with presses paired into double-clicks here, by time and distance; the
//   wheel and the keys the game handles; the hand and arrow pointers; what each
//   window tells assistive technology, sent to the page's accessible layer;
//   the error box, drawn by the page.
// Left out: a wait (the browser gives back control instead), a density of its
//   own (the page scales the whole desktop to the view), typed text, the
//   clipboard and sound.
#pragma once
#include "platform/drawing/Rect.h"
#include "platform/toolkit/Desktop.h"
#include "platform/toolkit/Input.h"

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
    WebDesktop();
    ~WebDesktop() override;

    const IClock& Clock() const override { return clock_; }
    std::unique_ptr<TFormWindow> CreateWindow(IWindowHost& host, TForm& form) override;
    bool ShowErrorBox(const std::string& title, const std::string& text) override;
    // Shows which window is active on the frames, presents what changed, and
    // tells the page what each window now holds for assistive technology.
    void Paint(TApplication& app) override;

    void WindowGone(WebWindow* window);
    // Runs the application's step with `input` (an event's handling), then
    // sets the wake-up for the next timer, or ends where the program ended.
    template <class F> void Step(F&& input);
    TApplication* App() const { return app_; }

    // Input as the page hands it over, resolved to a window and a point of
    // its canvas in client pixels; (clientX, clientY) is the press's point in
    // viewport pixels and `slop` how far apart a double-click's presses may
    // be there, for the pointer that pressed.
    void PointerPressed(WebWindow& w, bool onCanvas, int button, TPoint client, TPoint at,
                        double timeMs, int slop);
    void PointerMoved(WebWindow& w, TPoint at);
    void PointerReleased(WebWindow& w, int button, TPoint at);
    void WheelTurned(WebWindow& w, int notches);
    void Key(bool down, int key, TShiftState state);
    void PageFocus(bool focused);
    WebWindow* Window(int index) const;

    // Drives `app`, made on this desktop with its main form created: shows
    // the main window and sends it to the page at once, then runs `rest`
    // (making the other forms) within the same start-up step, before any
    // input or timer, and returns, leaving the rest to the page's events and
    // timers. Once closing the main window has ended the program, `ended` is
    // called (the application may go then) and the page says so.
    void Begin(TApplication& app, std::function<void()> ended, std::function<void()> rest);

  private:
    void AfterStep(bool running);
    void End();
    void ScheduleWakeUp();
    static void WakeUp(void* desktop);

    PageClock clock_;
    std::vector<WebWindow*> windows_;
    TApplication* app_ = nullptr;
    std::function<void()> ended_;
    long timeout_ = 0;
    // The last press, for telling a double-click; (x, y) in viewport pixels.
    struct Press {
        WebWindow* window = nullptr;
        int button = -1;
        int x = 0, y = 0;
        double timeMs = 0;
        int count = 0;
    } lastPress_;
};
