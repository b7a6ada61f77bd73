// The page's desktop, from the game's worker: the input the page hands over,
// one timeout for the next due timer, and a paint of every shown window after
// each step, with what each window tells assistive technology where that
// changed.
//
//   input                             step
//   press on a window                 bring it to the front and activate it;
//                                     on its canvas, also a press on the form
//   pointer moves, release, wheel     to the window the page names (the one
//                                     pressed, until all buttons are up, else
//                                     the canvas under the pointer)
//   key                               to the active window's form
//   title-bar button                  minimise, maximise or close request
//   timeout                           the application's due timers
#include "platform/web/WebDesktop.h"

#include "platform/toolkit/Application.h"
#include "platform/toolkit/DoubleClick.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebWindow.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

std::int64_t PageClock::NowMs() const {
    return static_cast<std::int64_t>(emscripten_get_now());
}

namespace {

// The page's button numbers; the mouse's other buttons (back, forward and
// beyond) are none of the game's, as on the desktop.
std::optional<TMouseButton> ButtonFor(int domButton) {
    switch (domButton) {
    case 0:
        return TMouseButton::mbLeft;
    case 1:
        return TMouseButton::mbMiddle;
    case 2:
        return TMouseButton::mbRight;
    default:
        return std::nullopt;
    }
}

WebDesktop* TheDesktop = nullptr;

void RequestClose(WebWindow& w) {
    w.Host().CloseRequested(w);
}

} // namespace

// The page has the application icon from its build (record_first_step), beside
// the main window's first step.
WebDesktop::WebDesktop() {
    TheDesktop = this;
}

WebDesktop::~WebDesktop() {
    if (timeout_) emscripten_clear_timeout(timeout_);
    if (TheDesktop == this) TheDesktop = nullptr;
}

std::unique_ptr<TFormWindow> WebDesktop::CreateWindow(IWindowHost& host, TForm& form) {
    auto window = std::make_unique<WebWindow>(host, form, *this, static_cast<int>(windows_.size()));
    if (windows_.empty())
        passerive_page_title(form.caption.data(), static_cast<int>(form.caption.size()));
    windows_.push_back(window.get());
    return window;
}

void WebDesktop::WindowGone(WebWindow* window) {
    std::replace(windows_.begin(), windows_.end(), window, static_cast<WebWindow*>(nullptr));
    if (lastPress_.window == window) lastPress_.window = nullptr;
}

WebWindow* WebDesktop::Window(int index) const {
    return index >= 0 && index < static_cast<int>(windows_.size()) ? windows_[index] : nullptr;
}

bool WebDesktop::ShowErrorBox(const std::string& title, const std::string& text) {
    return passerive_page_error(title.data(), static_cast<int>(title.size()), text.data(),
                                static_cast<int>(text.size())) != 0;
}

void WebDesktop::Begin(TApplication& app, std::function<void()> ended, std::function<void()> rest) {
    app_ = &app;
    ended_ = std::move(ended);
    AfterStep(app.Start());
    // The board's first paint need not wait for the hidden windows.
    passerive_page_send();
    Step(rest);
}

template <class F> void WebDesktop::Step(F&& input) {
    if (app_) AfterStep(app_->Step(input));
}

void WebDesktop::AfterStep(bool running) {
    if (running)
        ScheduleWakeUp();
    else
        End();
}

// Once closing the main window has ended the program: the forms go, no timer
// wakes the program again, and the page says so.
void WebDesktop::End() {
    app_->Finish();
    app_ = nullptr;
    if (timeout_) emscripten_clear_timeout(timeout_);
    timeout_ = 0;
    if (ended_) ended_();
    passerive_page_ended();
}

void WebDesktop::Paint(TApplication& app) {
    for (WebWindow* w : windows_)
        if (w) w->ShowActive(w->Shown() && app.ActiveWindow() == w);
    app.PaintDirty();
    for (WebWindow* w : windows_)
        if (w) w->DescribeForAccessibility();
}

void WebDesktop::ScheduleWakeUp() {
    if (timeout_) emscripten_clear_timeout(timeout_);
    timeout_ = 0;
    const auto due = app_->NextDueMs();
    if (!due) return;
    const double waitMs = std::max<double>(0, static_cast<double>(*due) - emscripten_get_now());
    timeout_ = emscripten_set_timeout(WakeUp, std::ceil(waitMs), this);
}

void WebDesktop::WakeUp(void* desktop) {
    auto* d = static_cast<WebDesktop*>(desktop);
    d->timeout_ = 0;
    d->Step([] {});
}

void WebDesktop::PointerPressed(WebWindow& w, bool onCanvas, int button, TPoint client, TPoint at,
                                double timeMs, int slop) {
    const std::optional<TMouseButton> pressed = ButtonFor(button);
    if (!pressed) return;
    // Presses pair up by the desktop's double-click, as near as the page says
    // for the kind of pointer (a mouse's two pixels, a finger's width), in
    // viewport pixels so that a scaled desktop asks the same of the hand.
    Press& p = lastPress_;
    const bool again = onCanvas && p.window == &w && p.button == button &&
                       timeMs - p.timeMs <= DoubleClickMs && std::abs(client.x - p.x) <= slop &&
                       std::abs(client.y - p.y) <= slop;
    p = {onCanvas ? &w : nullptr, button, client.x, client.y, timeMs, again ? p.count + 1 : 1};
    Step([&] {
        if (app_->ActiveWindow() != &w || !onCanvas) w.BringToFront();
        if (!onCanvas) return;
        w.PointerPressed(*pressed, at, IsDoubleClick(p.count));
    });
}

void WebDesktop::PointerMoved(WebWindow& w, TPoint at) {
    Step([&] { w.PointerMoved(at); });
}

void WebDesktop::PointerReleased(WebWindow& w, int button, TPoint at) {
    const std::optional<TMouseButton> released = ButtonFor(button);
    if (released) Step([&] { w.PointerReleased(*released, at); });
}

void WebDesktop::WheelTurned(WebWindow& w, int notches) {
    Step([&] { w.WheelTurned(notches); });
}

void WebDesktop::Key(bool down, int key, TShiftState state) {
    if (!app_) return;
    TFormWindow* w = app_->ActiveWindow();
    if (!w) return;
    Step([&] {
        if (down)
            w->KeyPressed(key, state);
        else
            w->KeyReleased(key, state);
    });
}

// The page losing the focus is the program losing it on a desktop: the active
// window is deactivated, and the top one activated again when it comes back.
void WebDesktop::PageFocus(bool focused) {
    if (!app_) return;
    Step([&] {
        if (!focused) {
            if (TFormWindow* w = app_->ActiveWindow()) app_->WindowDeactivated(*w);
        } else if (!app_->ActiveWindow() && !app_->WindowOrder().empty()) {
            app_->WindowOrder().back()->BringToFront();
        }
    });
}

// The page's input. A window the game has let go of takes nothing more.
namespace {

WebWindow* WindowFor(int index) {
    return TheDesktop && TheDesktop->App() ? TheDesktop->Window(index) : nullptr;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void passerive_input_press(int window, int onCanvas, int button, int clientX,
                                                int clientY, int x, int y, double timeMs,
                                                int slop) {
    if (WebWindow* w = WindowFor(window))
        TheDesktop->PointerPressed(*w, onCanvas != 0, button, {clientX, clientY}, {x, y}, timeMs,
                                   slop);
}

EMSCRIPTEN_KEEPALIVE void passerive_input_move(int window, int x, int y) {
    if (WebWindow* w = WindowFor(window)) TheDesktop->PointerMoved(*w, {x, y});
}

EMSCRIPTEN_KEEPALIVE void passerive_input_release(int window, int button, int x, int y) {
    if (WebWindow* w = WindowFor(window)) TheDesktop->PointerReleased(*w, button, {x, y});
}

EMSCRIPTEN_KEEPALIVE void passerive_input_wheel(int window, int notches) {
    if (WebWindow* w = WindowFor(window)) TheDesktop->WheelTurned(*w, notches);
}

EMSCRIPTEN_KEEPALIVE void passerive_input_key(int down, int key, int shift, int alt, int ctrl) {
    if (TheDesktop)
        TheDesktop->Key(down != 0, key, {.shift = shift != 0, .alt = alt != 0, .ctrl = ctrl != 0});
}

EMSCRIPTEN_KEEPALIVE void passerive_input_focus(int focused) {
    if (TheDesktop) TheDesktop->PageFocus(focused != 0);
}

EMSCRIPTEN_KEEPALIVE void passerive_input_title_button(int window, int action) {
    WebWindow* w = WindowFor(window);
    if (!w) return;
    TheDesktop->Step([w, action] {
        switch (static_cast<TitleAction>(action)) {
        case TitleAction::Minimise:
            if (w->TitleButtons().minimise) w->Minimise();
            break;
        case TitleAction::Maximise:
            if (w->TitleButtons().maximise) w->ToggleMaximised();
            break;
        case TitleAction::Close:
            if (w->TitleButtons().close) RequestClose(*w);
            break;
        case TitleAction::Restore:
            w->RestoreFromMinimised();
            break;
        }
    });
}

} // extern "C"
