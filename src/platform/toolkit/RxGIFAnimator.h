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
//
// Its settings and their defaults:
//
//   setting        default  effect
//   AutoSize       on       the control takes the size of the logical screen
//   Loop           on       after the last frame comes frame 0; off, the
//                           animation stops on frame 0
//   Transparent    on       pixels that no frame has laid (a transparent colour,
//                           or the screen's bare background) show the window
//                           beneath; off, they show the background colour, and
//                           the rest of the control the window colour
//   Center         off      the picture stands in the middle of the control
//                           rather than at its top-left corner
//   Stretch        off      the picture is scaled to fill the control
//   AsyncDrawing   off      kept for what it reads; every step is drawn by the
//                           user-interface thread whatever its value
//   Animate        off      whether the clock runs
//   FrameIndex     0        the frame on show
//
// Events: OnChange when the animation is replaced, OnFrameChanged when another
// frame comes on show, OnStart and OnStop when Animate changes.
#pragma once
#include "platform/pictures/GifComposer.h"
#include "platform/pictures/GifImage.h"
#include "platform/toolkit/Control.h"
#include "platform/toolkit/TimerQueue.h"

#include <cstdint>
#include <memory>
#include <optional>

class TRxGIFAnimator : public TControl {
  public:
    explicit TRxGIFAnimator(TForm& form);
    ~TRxGIFAnimator() override;

    // The animation; setting it makes frame 0 current and, with AutoSize,
    // gives the control the size of the logical screen. The control only reads
    // it, so other controls may play the same one.
    const TGIFImage& Image() const { return *image_; }
    void SetImage(TGIFImage image);
    void SetImage(std::shared_ptr<const TGIFImage> image);
    int FrameCount() const { return image_->FrameCount(); }

    // The control's clock runs on the timers its form has from the
    // application; it takes them up (or gives them back) with the form.
    void TimersChanged() override;

    bool Animate() const { return animate_; }
    void SetAnimate(bool value);
    int FrameIndex() const { return frameIndex_; }
    void SetFrameIndex(int value);

    bool Loop() const { return loop_; }
    void SetLoop(bool value) { loop_ = value; }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value) { SetDrawingFlag(transparent_, value); }
    bool Center() const { return center_; }
    void SetCenter(bool value) { SetDrawingFlag(center_, value); }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool value) { SetDrawingFlag(stretch_, value); }
    bool AsyncDrawing() const { return asyncDrawing_; }
    void SetAsyncDrawing(bool value) { asyncDrawing_ = value; }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    // Takes the size of the animation's logical screen, if AutoSize is on.
    void AdjustSize();

    // How long frame `index` stays on show, in milliseconds: ten times its
    // stored delay, limited to 50..10000; 0 when there is nothing to animate.
    int FrameDelayMs(int index) const;
    // The length of the clock's next wait.
    int NextDelayMs() const { return nextDelayMs_; }

    TNotifyEvent OnChange;
    TNotifyEvent OnFrameChanged;
    TNotifyEvent OnStart;
    TNotifyEvent OnStop;

    // Draws the current frame's picture where Center and Stretch put it, over
    // the window colour or, with Transparent, over the window beneath.
    void Paint(Surface& surface) const override;
    bool PaintsAllOfItself() const override;

  private:
    // Whether the current picture hides what lies beneath it.
    bool Opaque() const;
    void SetDrawingFlag(bool& flag, bool value);
    // Where the picture goes, in client pixels.
    TRect PictureRect() const;
    void StartClock();
    void StopClock();
    void WaitEnded();
    // One step of the animation; does nothing while the control is hidden, the
    // animation has fewer than two frames or the window has no handle.
    void Step();

    std::shared_ptr<const TGIFImage> image_;
    // This control's pictures of the image's frames: what painting, a const
    // act for the control, keeps from one step to the next.
    mutable GifComposer composer_;
    TimerQueue* timers_ = nullptr;
    TimerQueue::TimerId timer_ = 0;
    std::optional<std::int64_t> waitDueMs_;
    int nextDelayMs_ = 0;
    int frameIndex_ = 0;
    bool animate_ = false;
    bool loop_ = true;
    bool autoSize_ = true;
    bool transparent_ = true;
    bool center_ = false;
    bool stretch_ = false;
    bool asyncDrawing_ = false;
};
