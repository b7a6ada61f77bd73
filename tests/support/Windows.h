// Stand-ins for the desktop in tests of the secondary windows: a window that
// shows and hides in memory, a clock the test advances with the timer queue
// run as the event loop runs it, and a small animation of solid frames.
#pragma once
#include "platform/Form.h"
#include "platform/RxGIFAnimator.h"
#include "platform/TimerQueue.h"
#include "platform/headless/ManualClock.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// A desktop window in memory: showing makes the form visible and active,
// hiding makes it invisible and inactive.
class MemoryWindow : public IFormWindow {
  public:
    explicit MemoryWindow(TForm& form) : form_(form) { form.SetWindow(this); }
    ~MemoryWindow() override { form_.SetWindow(nullptr); }
    void Show() override;
    void Hide() override;

  private:
    TForm& form_;
};

// The event loop's timers on a clock that moves only when told.
struct ManualTime {
    ManualClock clock;
    TTimerQueue timers{clock};
    // Moves the clock to `ms` (absolute), running each timer when it is due.
    void RunUntil(std::int64_t ms);
    std::int64_t Now() const { return clock.NowMs(); }
};

// An animation whose frame k is a solid rectangle of colour FrameColour(k):
// frame 0 covers the whole screen, later frames a smaller rectangle inside it.
class SolidFrames : public IGifFrames {
  public:
    SolidFrames(std::vector<int> delaysCs, int width = 20, int height = 10)
        : delaysCs_(std::move(delaysCs)), width_(width), height_(height) {}
    static TColor FrameColour(int k) { return RGB(10 * k, 200, 255 - 10 * k); }
    // Where frame k (k > 0) lies on the logical screen.
    TRect FrameRect(int k) const { return {k % 4, k % 3, width_ / 2, height_ / 2}; }

    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    int FrameCount() const override { return static_cast<int>(delaysCs_.size()); }
    int FrameDelayCs(int index) const override { return delaysCs_.at(index); }
    void DrawComposed(Surface& surface, int x, int y, int index) const override;

  private:
    std::vector<int> delaysCs_;
    int width_, height_;
};

// The solution animation's timing: twelve frames of one second, then two.
std::vector<int> SolutionDelaysCs();
