// The in-memory desktop: showing and raising take effect at once, and the
// raised window is activated at once, as a window manager would do it.
#include "platform/headless/HeadlessDesktop.h"

#include "platform/toolkit/Application.h"

#include <utility>

HeadlessWindow::HeadlessWindow(HeadlessDesktop& desktop, IWindowHost& host, TForm& form,
                               TFrameInsets frame)
    : TFormWindow(host, form), desktop_(desktop),
      frame_(frame), outerPos_{form.designLeft, form.designTop} {
}

HeadlessWindow::~HeadlessWindow() {
    // Takes the window off the desktop's list, which holds plain pointers; the desktop must
    // therefore outlive its windows.
    desktop_.Forget(*this);
}

TRect HeadlessWindow::OuterBounds() const {
    // Worked out from the form's current size at each call, so a resized form needs no update
    // here.
    return {outerPos_.x, outerPos_.y, frame_.left + Form().WindowWidth() + frame_.right,
            frame_.top + Form().WindowHeight() + frame_.bottom};
}

void HeadlessWindow::MoveOuterTo(int left, int top) {
    outerPos_ = {left, top};
}

void HeadlessWindow::SetShown(bool shown) {
    shown_ = shown;
}

void HeadlessWindow::BringToFront() {
    // A hidden window is not activated.
    if (shown_) Activated();
}

void HeadlessWindow::ResizeClient(int width, int height) {
    // Only the form learns the new size here; the pixels follow at the next `PaintTarget`.
    Form().SetWindowSize(width, height);
}

void HeadlessWindow::CloseRequested() {
    Host().CloseRequested(*this);
}
void HeadlessWindow::Activated() {
    Host().WindowActivated(*this);
}
void HeadlessWindow::Deactivated() {
    Host().WindowDeactivated(*this);
}
void HeadlessWindow::Minimised() {
    Host().WindowMinimised(*this);
}
void HeadlessWindow::Restored() {
    Host().WindowRestored(*this);
}

Surface& HeadlessWindow::PaintTarget() {
    TForm& form = Form();
    const int width = form.WindowWidth() * Scale(), height = form.WindowHeight() * Scale();
    if (screen_.Width() != width || screen_.Height() != height) {
        // Resizing wipes the old pixels to black, so the whole form has to be painted again.
        screen_.Resize(width, height);
        form.InvalidateAll();
    }
    return screen_;
}

void HeadlessWindow::Upload(const TRegion& changed) {
    if (!changed.IsEmpty()) ++presents_;
}

std::unique_ptr<TFormWindow> HeadlessDesktop::CreateWindow(IWindowHost& host, TForm& form) {
    auto window =
        std::make_unique<HeadlessWindow>(*this, host, form, ClassicFrame(form.borderStyle));
    // The caller owns the window; the list only observes it until its destructor calls `Forget`.
    windows.push_back(window.get());
    return window;
}

void HeadlessDesktop::Forget(const HeadlessWindow& window) {
    std::erase(windows, &window);
}

// True with `taken_` empty means that the deadline was reached, and `HandleEvent` then does
// nothing. False means no event and no deadline.
bool HeadlessDesktop::WaitForEvent(std::optional<std::int64_t> deadlineMs) {
    taken_ = nullptr;
    if (!events_.empty()) {
        taken_ = std::move(events_.front());
        events_.pop_front();
        return true;
    }
    if (!deadlineMs) return false;
    // A deadline already past leaves the clock alone, so waiting never turns it back.
    if (*deadlineMs > clock_.NowMs()) clock_.Set(*deadlineMs);
    return true;
}

void HeadlessDesktop::HandleEvent() {
    // `taken_` is emptied before the event runs, so an event that itself waits for and handles
    // further ones does not disturb it.
    if (taken_) std::exchange(taken_, nullptr)();
}

void HeadlessDesktop::RunUntil(TApplication& app, std::int64_t ms) {
    while (!app.Terminated()) {
        // Asked anew each round, since a timer that runs may change what is due next. With timers
        // due at 100 and 250 and `ms` 200, the clock stops at 100, runs the first, then goes to
        // 200.
        const auto due = app.NextDueMs();
        if (!due || *due > ms) break;
        if (*due > clock_.NowMs()) clock_.Set(*due);
        app.RunDueTimers();
    }
    clock_.Set(ms);
    app.RunDueTimers();
}

bool HeadlessDesktop::ShowErrorBox(const std::string& title, const std::string& text) {
    // A refused box is not recorded.
    if (!boxesWork) return false;
    errorBoxes.push_back(title + ": " + text);
    return true;
}
