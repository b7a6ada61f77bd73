// Stand-ins for the desktop in tests of the secondary windows: a window that
// shows and hides in memory, a clock the test advances with the timer queue
// run as the event loop runs it, and a small animation of solid frames.
#pragma once
#include "platform/toolkit/Form.h"
#include "platform/pictures/GifImage.h"
#include "platform/toolkit/TimerQueue.h"
#include "platform/headless/ManualClock.h"

#include <cstdint>
#include <vector>

// The event loop's timers on a clock that moves only when told.
struct ManualTime {
    ManualClock clock;
    TTimerQueue timers{clock};
    // Moves the clock to `ms` (absolute), running each timer when it is due.
    void RunUntil(std::int64_t ms);
    std::int64_t Now() const { return clock.NowMs(); }
};

// A desktop window in memory on those timers: showing makes the form visible
// and active, hiding makes it invisible and inactive.
class MemoryWindow : public IFormHost {
  public:
    MemoryWindow(TForm& form, ManualTime* time = nullptr) : form_(form) {
        form.SetHost(this, time ? &time->timers : nullptr);
    }
    ~MemoryWindow() override { form_.SetHost(nullptr, nullptr); }
    void ShowForm(TForm& form) override;
    void HideForm(TForm& form) override;

  private:
    TForm& form_;
};

// A small animation written as a GIF stream and read back: frame 0 fills the
// width x height screen with SolidColour(0); frame k > 0 fills SolidRect(k)
// with SolidColour(k). At most 16 frames.
TGIFImage SolidAnimation(const std::vector<int>& delaysCs, int width = 20, int height = 10);
TColor SolidColour(int k);
TRect SolidRect(int k, int width = 20, int height = 10);

// The solution animation's timing: twelve frames of one second, then two.
std::vector<int> SolutionDelaysCs();
