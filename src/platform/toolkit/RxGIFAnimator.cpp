// The animated-GIF control's properties, clock and step.
#include "platform/toolkit/RxGIFAnimator.h"

#include "platform/drawing/Surface.h"
#include "platform/toolkit/Form.h"

#include <algorithm>
#include <utility>

TRxGIFAnimator::TRxGIFAnimator(TForm& form)
    : TControl(form), image_(std::make_shared<const TGIFImage>()), composer_(*image_),
      timers_(form.Timers()) {
}

TRxGIFAnimator::~TRxGIFAnimator() {
    StopClock();
}

void TRxGIFAnimator::SetImage(TGIFImage image) {
    SetImage(std::make_shared<const TGIFImage>(std::move(image)));
}

void TRxGIFAnimator::SetImage(std::shared_ptr<const TGIFImage> image) {
    StopClock();
    image_ = image ? std::move(image) : std::make_shared<const TGIFImage>();
    composer_ = GifComposer(*image_);
    frameIndex_ = 0;
    nextDelayMs_ = FrameDelayMs(0);
    waitDueMs_.reset();
    AdjustSize();
    Invalidate();
    if (animate_) StartClock();
    if (OnChange) OnChange(this);
}

void TRxGIFAnimator::TimersChanged() {
    TimerQueue* timers = Form().Timers();
    if (timers == timers_) return;
    StopClock();
    timers_ = timers;
    if (animate_) StartClock();
}

void TRxGIFAnimator::SetAnimate(bool value) {
    if (value == animate_) return;
    animate_ = value;
    if (animate_) {
        StartClock();
        if (OnStart) OnStart(this);
    } else {
        StopClock();
        Invalidate();
        if (OnStop) OnStop(this);
    }
}

void TRxGIFAnimator::SetFrameIndex(int value) {
    if (value == frameIndex_ || value < 0 || value >= FrameCount()) return;
    frameIndex_ = value;
    // Only the next wait takes the new length; the running one goes on.
    nextDelayMs_ = FrameDelayMs(value);
    Invalidate();
    if (OnFrameChanged) OnFrameChanged(this);
}

void TRxGIFAnimator::SetDrawingFlag(bool& flag, bool value) {
    if (flag == value) return;
    flag = value;
    Invalidate();
}

void TRxGIFAnimator::SetAutoSize(bool value) {
    autoSize_ = value;
    AdjustSize();
}

void TRxGIFAnimator::AdjustSize() {
    if (autoSize_ && FrameCount() > 0)
        SetBounds(Left(), Top(), image_->ScreenWidth(), image_->ScreenHeight());
}

int TRxGIFAnimator::FrameDelayMs(int index) const {
    if (FrameCount() < 2 || index < 0 || index >= FrameCount()) return 0;
    return std::clamp(10 * image_->Delay(index), 50, 10000);
}

void TRxGIFAnimator::StartClock() {
    // With fewer than two frames the delay is 0 and the clock never runs.
    if (!timers_ || nextDelayMs_ <= 0 || timer_) return;
    if (!waitDueMs_) waitDueMs_ = timers_->Clock().NowMs() + nextDelayMs_;
    timer_ = timers_->Schedule(*waitDueMs_, [this] { WaitEnded(); });
}

void TRxGIFAnimator::StopClock() {
    // The wait's end is kept: starting again resumes this wait, not a new one.
    if (timers_ && timer_) timers_->Cancel(timer_);
    timer_ = 0;
}

void TRxGIFAnimator::WaitEnded() {
    timer_ = 0;
    waitDueMs_.reset();
    Step();
    // The next wait begins once the step has run, as long as the new frame's
    // delay (or, after a step that did nothing, as long as the last wait).
    if (!waitDueMs_) waitDueMs_ = timers_->Clock().NowMs() + nextDelayMs_;
    if (animate_) StartClock();
}

void TRxGIFAnimator::Step() {
    if (!Visible() || FrameCount() < 2 || !Form().HandleAllocated()) return;
    frameIndex_ = frameIndex_ + 1 < FrameCount() ? frameIndex_ + 1 : 0;
    // Only the pixels the new frame changes are painted again, where the
    // picture is drawn at its own size; a scaled one is painted again whole.
    const TRect to = PictureRect();
    if (to.width == image_->ScreenWidth() && to.height == image_->ScreenHeight()) {
        for (const TRect& box : composer_.ChangedBoxes(frameIndex_))
            Form().Invalidate(box.Offset(to.left, to.top).Intersect(BoundsRect()));
    } else {
        Invalidate();
    }
    nextDelayMs_ = FrameDelayMs(frameIndex_);
    if (OnFrameChanged) OnFrameChanged(this);
    if (!loop_ && frameIndex_ == 0) SetAnimate(false);
}

TRect TRxGIFAnimator::PictureRect() const {
    if (stretch_) return BoundsRect();
    const int w = image_->ScreenWidth(), h = image_->ScreenHeight();
    if (!center_) return {Left(), Top(), w, h};
    return {Left() + (Width() - w) / 2, Top() + (Height() - h) / 2, w, h};
}

bool TRxGIFAnimator::Opaque() const {
    return FrameCount() > 0 && (!transparent_ || image_->CoversScreen(frameIndex_));
}

bool TRxGIFAnimator::PaintsAllOfItself() const {
    return Opaque() && PictureRect().Intersect(BoundsRect()) == BoundsRect();
}

void TRxGIFAnimator::Paint(Surface& surface) const {
    const TRect to = PictureRect();
    const bool opaque = Opaque();
    // The window colour shows only where an opaque picture does not reach.
    if (!transparent_ && !PaintsAllOfItself()) surface.FillRect(BoundsRect(), Form().Color());
    if (FrameCount() == 0) return;
    const TGIFImage& image = *image_;
    if (opaque && to.width == image.ScreenWidth() && to.height == image.ScreenHeight()) {
        composer_.DrawFrame(surface, to.left, to.top, frameIndex_);
        return;
    }
    // Scaled or see-through: pixel by pixel, each target pixel taking the
    // picture's pixel its centre falls on. The products need 64 bits, which a
    // long does not have on Windows.
    const auto& picture = composer_.FramePicture(frameIndex_);
    const std::vector<std::uint8_t> covered =
        opaque ? std::vector<std::uint8_t>() : image.CoveredPixels(frameIndex_);
    const TRect clip = surface.Clip().Intersect(to);
    for (int y = clip.top; y < clip.Bottom(); ++y) {
        const std::int64_t sy = (2 * std::int64_t{y - to.top} + 1) * image.ScreenHeight() /
                                (2 * std::int64_t{to.height});
        for (int x = clip.left; x < clip.Right(); ++x) {
            const std::int64_t sx = (2 * std::int64_t{x - to.left} + 1) * image.ScreenWidth() /
                                    (2 * std::int64_t{to.width});
            const auto at = static_cast<std::size_t>(sy * image.ScreenWidth() + sx);
            if (opaque || covered[at]) surface.SetPixel(x, y, picture[at]);
        }
    }
}