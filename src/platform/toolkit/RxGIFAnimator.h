// The animated-GIF control: plays an animation's frames in a loop on its own
// clock, each frame on show for its own delay, the picture of each frame being
// frames 0 to k laid over one another.
//
// Its clock only decides when the next step is due; the step runs on the
// user-interface thread, as a timer of the application's timer queue.
//
//   event                   frame index         the clock's wait
//   Animate := True         unchanged           resumes the wait that was running,
//                                               or begins one if none ever ran
//   Animate := False        unchanged           paused where it is, not restarted
//   FrameIndex := k         becomes k           next wait's length = k's delay;
//                                               the running wait goes on
//   the wait ends (a step)  up by one, looping  the next wait begins, as long as
//                                               the delay of the new frame
//
// So after a stop the first step comes when the paused wait would have ended,
// or at once if that moment has passed.
#pragma once
#include "platform/toolkit/Control.h"
#include "platform/pictures/GifImage.h"
#include "platform/toolkit/TimerQueue.h"

#include <cstdint>
#include <optional>

class TRxGIFAnimator : public TControl {
  public:
    explicit TRxGIFAnimator(TForm& form);
    ~TRxGIFAnimator() override;

    // The animation; setting it makes frame 0 current and, with AutoSize,
    // gives the control the size of the logical screen.
    const TGIFImage& Image() const { return image_; }
    void SetImage(TGIFImage image);
    int FrameCount() const { return image_.FrameCount(); }

    // The control's clock runs on the timers its form has from the
    // application; it takes them up (or gives them back) with the form.
    void TimersChanged() override;

    bool Animate() const { return animate_; }
    void SetAnimate(bool value);
    int FrameIndex() const { return frameIndex_; }
    void SetFrameIndex(int value);

    bool Loop() const { return loop_; }
    void SetLoop(bool value) { loop_ = value; }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    // Takes the size of the animation's logical screen, if AutoSize is on.
    void AdjustSize();

    // How long frame `index` stays on show, in milliseconds: ten times its
    // stored delay, limited to 50..10000; 0 when there is nothing to animate.
    int FrameDelayMs(int index) const;
    // The length of the clock's next wait.
    int NextDelayMs() const { return nextDelayMs_; }

    TNotifyEvent OnFrameChanged;
    TNotifyEvent OnStart;
    TNotifyEvent OnStop;

    // Fills the control with the window colour, then draws the current frame's
    // picture at the top-left corner.
    void Paint(Surface& surface) const override;

  private:
    void StartClock();
    void StopClock();
    void WaitEnded();
    // One step of the animation; does nothing while the control is hidden, the
    // animation has fewer than two frames or the window has no handle.
    void Step();

    TGIFImage image_;
    TTimerQueue* timers_ = nullptr;
    TTimerQueue::TimerId timer_ = 0;
    std::optional<std::int64_t> waitDueMs_;
    int nextDelayMs_ = 0;
    int frameIndex_ = 0;
    bool animate_ = false;
    bool loop_ = true;
    bool autoSize_ = true;
};
