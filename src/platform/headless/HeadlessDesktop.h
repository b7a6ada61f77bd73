// The desktop in memory, for tests: windows with frames of fixed sizes at
// screen positions, a stacking order, one active window, pixels painted into
// surfaces, a clock that only moves when a test (or a wait for a timer) moves
// it, and events that a test scripts in advance.
//
// Implemented: windows with the classic frames, moved, resized, closed,
//   activated, minimised and restored as a test says; the pixels of each
//   window's client area, kept for the test to read, and a count of the
//   presents that changed something; a wait that moves the clock to the next
//   due timer; error boxes recorded as text, or refused where a test says the
//   desktop cannot show them.
// Left out: a screen of its own (no density other than 1, no colours other
//   than 24 bits), the pointer's shape, the application icon, and any input
//   that a test does not script.
#pragma once
#include "platform/drawing/Surface.h"
#include "platform/headless/ManualClock.h"
#include "platform/toolkit/FormWindow.h"
#include "platform/toolkit/WaitingDesktop.h"
#include "platform/toolkit/WindowFrame.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class TApplication;
class HeadlessDesktop;

class HeadlessWindow : public TFormWindow {
  public:
    HeadlessWindow(HeadlessDesktop& desktop, IWindowHost& host, TForm& form, TFrameInsets frame);
    ~HeadlessWindow() override;

    TRect OuterBounds() const override;
    void MoveOuterTo(int left, int top) override;
    bool FrameKnown() const override { return true; }
    void SetShown(bool shown) override;
    bool Shown() const override { return shown_; }
    void BringToFront() override;

    // The player's side, reported to the application as a desktop would:
    // dragging the frame, resizing the client area, the close button, clicking
    // into the window (which activates it), minimising and restoring.
    void MoveByPlayer(int left, int top) { MoveOuterTo(left, top); }
    void ResizeClient(int width, int height);
    void CloseRequested();
    void Activated();
    void Deactivated();
    void Minimised();
    void Restored();
    // The screen's density: `n` device pixels a game pixel, each way.
    void SetDensity(int n) { SetScale(n); }

    // What is on the screen of this window's client area, in device pixels.
    const Surface& Screen() const { return screen_; }
    int Presents() const { return presents_; }
    // The pointer's shape over the window, as the door last set it.
    TCursor PointerShape() const { return pointerShape_; }

  protected:
    Surface& PaintTarget() override;
    void Upload(const TRegion& changed) override;
    void ShowPointer(TCursor shape) override { pointerShape_ = shape; }

  private:
    HeadlessDesktop& desktop_;
    TFrameInsets frame_;
    TPoint outerPos_;
    bool shown_ = false;
    Surface screen_;
    int presents_ = 0;
    TCursor pointerShape_ = TCursor::crDefault;
};

// The windows get the classic frames.
class HeadlessDesktop : public IWaitingDesktop {
  public:
    ManualClock& ManualTime() { return clock_; }
    // Moves the clock to `ms` (absolute) the way `app`'s loop would get there:
    // to each due time of its timers in turn, running the timers due, then to
    // `ms`. Nothing is painted.
    void RunUntil(TApplication& app, std::int64_t ms);
    const IClock& Clock() const override { return clock_; }
    std::unique_ptr<TFormWindow> CreateWindow(IWindowHost& host, TForm& form) override;
    bool ShowErrorBox(const std::string& title, const std::string& text) override;

    // Scripts an event, run when the loop takes it.
    void Post(std::function<void()> event) { events_.push_back(std::move(event)); }
    // Error boxes shown so far, as "title: text"; with `boxesWork` false the
    // desktop cannot show them.
    std::vector<std::string> errorBoxes;
    bool boxesWork = true;
    // The windows made and not yet destroyed, in order.
    std::vector<HeadlessWindow*> windows;

  protected:
    // Takes the next scripted event; with none waiting, a deadline moves the
    // clock there (the wait), and without one the script is over.
    bool WaitForEvent(std::optional<std::int64_t> deadlineMs) override;
    void HandleEvent() override;

  private:
    friend class HeadlessWindow;
    void Forget(const HeadlessWindow& window);

    ManualClock clock_;
    std::deque<std::function<void()>> events_;
    std::function<void()> taken_;
};
