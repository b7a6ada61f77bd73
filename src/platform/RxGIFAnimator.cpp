// The animated-GIF control's properties, clock and step.
#include "platform/RxGIFAnimator.h"

#include "platform/Form.h"
#include "platform/Surface.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

// Steps an image through its frames on a timer that is armed again after each wait. StartClock
// schedules WaitEnded, which calls Step and restarts the clock while animate_ is set. nextDelayMs_
// is the length of the next wait, waitDueMs_ the end of the current one, and timer_ the pending
// entry, 0 when there is none. A stored block has its envelope checked before the animator is
// touched.
TRxGIFAnimator::TRxGIFAnimator(TForm& form) : TControl(form) {
}

TRxGIFAnimator::~TRxGIFAnimator() {
    // The scheduled callback captures this, so it must not outlive the object.
    StopClock();
}

void TRxGIFAnimator::SetImage(std::unique_ptr<IGifFrames> image) {
    StopClock();
    image_ = std::move(image);
    frameIndex_ = 0;
    nextDelayMs_ = FrameDelayMs(0);
    // Without this, StartClock would resume the old image's wait instead of beginning a full one.
    waitDueMs_.reset();
    AdjustSize();
    Invalidate();
    if (animate_) StartClock();
}

void TRxGIFAnimator::SetTimerQueue(TTimerQueue* timers) {
    if (timers == timers_) return;
    // The pending timer belongs to the old queue, so it is cancelled before the pointer changes.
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
    // An index out of range is ignored, including the -1 a caller gets from FrameCount() - 1
    // without frames.
    if (value == frameIndex_ || value < 0 || value >= FrameCount()) return;
    frameIndex_ = value;
    // Only the next wait takes the new length; the running one goes on.
    nextDelayMs_ = FrameDelayMs(value);
    Invalidate();
    if (OnFrameChanged) OnFrameChanged(this);
}

void TRxGIFAnimator::SetAutoSize(bool value) {
    autoSize_ = value;
    AdjustSize();
}

void TRxGIFAnimator::AdjustSize() {
    if (autoSize_ && image_)
        SetBounds(Left(), Top(), image_->ScreenWidth(), image_->ScreenHeight());
}

int TRxGIFAnimator::FrameDelayMs(int index) const {
    if (FrameCount() < 2 || index < 0 || index >= FrameCount()) return 0;
    // Hundredths of a second become milliseconds, held within 50 to 10000: 3 gives 30, raised to
    // 50, while 20 gives 200.
    return std::clamp(10 * image_->FrameDelayCs(index), 50, 10000);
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
    // The timer has fired; a leftover id would make StartClock return without scheduling.
    timer_ = 0;
    waitDueMs_.reset();
    Step();
    // The next wait begins once the step has run, as long as the new frame's
    // delay (or, after a step that did nothing, as long as the last wait).
    if (!waitDueMs_) waitDueMs_ = timers_->Clock().NowMs() + nextDelayMs_;
    if (animate_) StartClock();
}

void TRxGIFAnimator::Step() {
    // A hidden control keeps its frame while the clock goes on, so it continues from there once
    // shown.
    if (!Visible() || FrameCount() < 2 || !Form().HandleAllocated()) return;
    frameIndex_ = frameIndex_ + 1 < FrameCount() ? frameIndex_ + 1 : 0;
    Invalidate();
    nextDelayMs_ = FrameDelayMs(frameIndex_);
    if (OnFrameChanged) OnFrameChanged(this);
    // Without looping, the run ends after wrapping, with frame 0 showing and not the last frame.
    if (!loop_ && frameIndex_ == 0) SetAnimate(false);
}

void TRxGIFAnimator::Paint(Surface& surface) const {
    surface.FillRect(BoundsRect(), Form().Color());
    if (image_ && FrameCount() > 0) image_->DrawComposed(surface, Left(), Top(), frameIndex_);
}

namespace {

// Lowest byte first: 04 01 00 00 reads as 4 + 256 = 260. The caller ensures that four bytes exist
// at `at`.
std::uint32_t ReadLe32(std::span<const std::uint8_t> b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}

[[noreturn]] void Malformed(const std::string& what) {
    throw std::runtime_error("stored animation: " + what);
}

// The GIF stream inside an Image.Data block, its envelope checked.
std::span<const std::uint8_t> StoredGifStream(std::span<const std::uint8_t> block) {
    static constexpr std::string_view Property = "\x0AImage.Data";
    // 11 bytes of property, 1 kind byte and two 4-byte lengths make 20.
    constexpr std::size_t HeaderSize = Property.size() + 1 + 4 + 4;
    if (block.size() < HeaderSize) Malformed("block too short for its header");
    if (!std::equal(Property.begin(), Property.end(), block.begin()))
        Malformed("the property is not Image.Data");
    if (block[Property.size()] != 0x0A) Malformed("the value is not a block of raw bytes");
    const std::uint32_t blockLength = ReadLe32(block, Property.size() + 1);
    const std::uint32_t gifLength = ReadLe32(block, Property.size() + 5);
    const std::size_t available = block.size() - HeaderSize;
    if (gifLength > available) Malformed("the GIF stream runs past the end of the block");
    if (gifLength != available) Malformed("bytes follow the GIF stream");
    // The outer length also counts the 4-byte inner length field, so a 100-byte stream needs 104.
    // The 64-bit sum cannot wrap.
    if (blockLength != std::uint64_t{gifLength} + 4)
        Malformed("the block length does not match the GIF stream's length");
    return block.subspan(HeaderSize, gifLength);
}

} // namespace

void ReadStoredAnimation(TRxGIFAnimator& animator, std::span<const std::uint8_t> block) {
    const std::span<const std::uint8_t> gif = StoredGifStream(block);
    // An empty stream is accepted and removes the current image.
    if (gif.empty()) {
        animator.SetImage(nullptr);
        return;
    }
    Malformed("no GIF reader yet");
}
