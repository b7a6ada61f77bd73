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
#include "platform/Control.h"
#include "platform/TimerQueue.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

// The frames the control plays: their number, the delay stored with each, and
// the picture of each frame composed.
class IGifFrames {
  public:
    virtual ~IGifFrames() = default;
    // The animation's logical screen.
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual int FrameCount() const = 0;
    // The delay stored with frame `index`, in hundredths of a second.
    virtual int FrameDelayCs(int index) const = 0;
    // Draws the picture of frame `index` (frames 0 to index laid over each
    // other) with the logical screen's top-left corner at (x, y).
    virtual void DrawComposed(Surface& surface, int x, int y, int index) const = 0;
};

class TRxGIFAnimator : public TControl {
  public:
    explicit TRxGIFAnimator(TForm& form);
    ~TRxGIFAnimator() override;

    // The animation; frame 0 becomes current and, with AutoSize, the control
    // takes the size of the logical screen.
    const IGifFrames* Image() const { return image_.get(); }
    void SetImage(std::unique_ptr<IGifFrames> image);
    int FrameCount() const { return image_ ? image_->FrameCount() : 0; }

    // The queue whose timers are the control's clock.
    void SetTimerQueue(TTimerQueue* timers);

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
    // The length of the clock's next wait, and when the running (or paused)
    // wait ends, if one has begun.
    int NextDelayMs() const { return nextDelayMs_; }
    std::optional<std::int64_t> WaitDueMs() const { return waitDueMs_; }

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

    std::unique_ptr<IGifFrames> image_;
    TTimerQueue* timers_ = nullptr;
    TTimerQueue::TimerId timer_ = 0;
    std::optional<std::int64_t> waitDueMs_;
    int nextDelayMs_ = 0;
    int frameIndex_ = 0;
    bool animate_ = false;
    bool loop_ = true;
    bool autoSize_ = true;
};

// Reads the stored form of the control's animation (a window definition's
// Image.Data block: the property name, the value type, the block's length, the
// GIF stream's length M and M bytes of GIF) into `animator`. M = 0 leaves it
// without frames. Throws std::runtime_error, saying what is wrong, for a
// malformed block.
void ReadStoredAnimation(TRxGIFAnimator& animator, std::span<const std::uint8_t> block);
