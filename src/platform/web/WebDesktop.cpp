// The page's desktop: html5.h callbacks for the pointer, the keys and the
// page's focus, one browser timeout for the next due timer, and a paint of
// every shown window after each step.
//
//   page event                        step
//   press on a window                 bring it to the front and activate it;
//                                     on its canvas, also a press on the form
//   pointer moves, release, wheel     to the window holding the pointer (the
//                                     one pressed, until all buttons are up),
//                                     else to the canvas under the pointer
//   key                               to the active window's form
//   title-bar button                  minimise, maximise or close request
//   timeout                           the application's due timers
#include "platform/web/WebDesktop.h"

#include "platform/toolkit/Application.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebWindow.h"

#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

std::int64_t PageClock::NowMs() const {
    return static_cast<std::int64_t>(emscripten_get_now());
}

namespace {

// The desktop's double-click: the second press within half a second and two
// pixels of the first.
constexpr double DoubleClickMs = 500;
constexpr int DoubleClickRadius = 2;

TMouseButton ButtonFor(int domButton) {
    switch (domButton) {
    case 1:
        return TMouseButton::mbMiddle;
    case 2:
        return TMouseButton::mbRight;
    default:
        return TMouseButton::mbLeft;
    }
}

// Our virtual key for a DOM key code, or 0 for a key the program has no use
// for. The page's legacy key codes are the desktop's virtual keys.
int VirtualKeyFor(int keyCode) {
    if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9')) return keyCode;
    switch (keyCode) {
    case vkBack:
    case vkTab:
    case vkReturn:
    case vkEscape:
    case vkSpace:
    case vkLeft:
    case vkUp:
    case vkRight:
    case vkDown:
        return keyCode;
    default:
        return 0;
    }
}

WebDesktop* TheDesktop = nullptr;

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* data) {
    auto* d = static_cast<WebDesktop*>(data);
    const int x = static_cast<int>(e->clientX), y = static_cast<int>(e->clientY);
    switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
        return d->PointerPressed(e->button, x, y, e->timestamp);
    case EMSCRIPTEN_EVENT_MOUSEUP:
        return d->PointerReleased(e->button, e->buttons, x, y);
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
        return d->PointerMoved(x, y);
    default:
        return EM_FALSE;
    }
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void* data) {
    return static_cast<WebDesktop*>(data)->WheelTurned(
        e->deltaY, static_cast<int>(e->mouse.clientX), static_cast<int>(e->mouse.clientY));
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* data) {
    return static_cast<WebDesktop*>(data)->Key(type == EMSCRIPTEN_EVENT_KEYDOWN,
                                               static_cast<int>(e->keyCode), e->shiftKey, e->altKey,
                                               e->ctrlKey, e->metaKey);
}

EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void* data) {
    static_cast<WebDesktop*>(data)->PageFocus(type == EMSCRIPTEN_EVENT_FOCUS);
    return EM_FALSE;
}

// The title-bar buttons, one callback each; the window is in the user data.
template <void (WebWindow::*Action)()>
EM_BOOL OnTitleButton(int, const EmscriptenMouseEvent*, void* data) {
    auto* w = static_cast<WebWindow*>(data);
    TheDesktop->Step([w] { (w->*Action)(); });
    return EM_TRUE;
}

void RequestClose(WebWindow& w) {
    w.Host().CloseRequested(w);
}

EM_BOOL OnClose(int, const EmscriptenMouseEvent*, void* data) {
    auto* w = static_cast<WebWindow*>(data);
    TheDesktop->Step([w] { RequestClose(*w); });
    return EM_TRUE;
}

void ListenToTitleBar(WebWindow& w) {
    const auto id = [&w](const char* part) { return "#" + w.PageName() + "-" + part; };
    const WebTitleButtons& buttons = w.TitleButtons();
    if (buttons.minimise)
        emscripten_set_click_callback(id("minimise").c_str(), &w, EM_FALSE,
                                      OnTitleButton<&WebWindow::Minimise>);
    if (buttons.maximise)
        emscripten_set_click_callback(id("maximise").c_str(), &w, EM_FALSE,
                                      OnTitleButton<&WebWindow::ToggleMaximised>);
    if (buttons.close) emscripten_set_click_callback(id("close").c_str(), &w, EM_FALSE, OnClose);
    emscripten_set_click_callback(id("restore").c_str(), &w, EM_FALSE,
                                  OnTitleButton<&WebWindow::RestoreFromMinimised>);
}

} // namespace

WebDesktop::WebDesktop(TIconImage icon) {
    TheDesktop = this;
    if (icon.Usable()) passerive_page_setup(icon.rgba.data(), icon.width, icon.height);
    Listen();
}

WebDesktop::~WebDesktop() {
    if (timeout_) emscripten_clear_timeout(timeout_);
    if (TheDesktop == this) TheDesktop = nullptr;
}

void WebDesktop::Listen() {
    const char* doc = EMSCRIPTEN_EVENT_TARGET_DOCUMENT;
    // Capturing, so that a press activates its window before anything in the
    // page sees it.
    emscripten_set_mousedown_callback(doc, this, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(doc, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(doc, this, EM_TRUE, OnMouse);
    emscripten_set_wheel_callback(doc, this, EM_TRUE, OnWheel);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKey);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnFocus);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnFocus);
}

std::unique_ptr<TFormWindow> WebDesktop::CreateWindow(IWindowHost& host, TForm& form) {
    auto window = std::make_unique<WebWindow>(host, form, *this, static_cast<int>(windows_.size()));
    if (windows_.empty())
        passerive_page_title(form.caption.data(), static_cast<int>(form.caption.size()));
    windows_.push_back(window.get());
    ListenToTitleBar(*window);
    return window;
}

void WebDesktop::WindowGone(WebWindow* window) {
    std::replace(windows_.begin(), windows_.end(), window, static_cast<WebWindow*>(nullptr));
    if (capture_ == window) capture_ = nullptr;
    if (lastPress_.window == window) lastPress_.window = nullptr;
}

WebWindow* WebDesktop::Window(int index) const {
    return index >= 0 && index < static_cast<int>(windows_.size()) ? windows_[index] : nullptr;
}

bool WebDesktop::ProcessNextEvent(std::optional<std::int64_t>) {
    return false;
}

bool WebDesktop::ShowErrorBox(const std::string& title, const std::string& text) {
    return passerive_page_error(title.data(), static_cast<int>(title.size()), text.data(),
                                static_cast<int>(text.size())) != 0;
}

void WebDesktop::Begin(TApplication& app, std::function<void()> ended) {
    app_ = &app;
    ended_ = std::move(ended);
    app.Start();
    FinishStep();
}

template <class F> void WebDesktop::Step(F&& step) {
    if (!app_) return;
    app_->HandleInput(step);
    FinishStep();
}

// After an event: the timers that came due, then, unless the program ended, a
// paint of what changed and the wake-up for the next timer.
void WebDesktop::FinishStep() {
    if (!app_) return;
    app_->RunDueTimers();
    if (app_->Terminated()) {
        app_->Finish();
        app_ = nullptr;
        if (timeout_) emscripten_clear_timeout(timeout_);
        timeout_ = 0;
        if (ended_) ended_();
        passerive_page_ended();
        return;
    }
    for (WebWindow* w : windows_)
        if (w) w->ShowActive(w->Shown() && app_->ActiveWindow() == w);
    app_->PaintDirty();
    ScheduleWakeUp();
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

bool WebDesktop::PointerPressed(int button, int clientX, int clientY, double timeMs) {
    const int hit = passerive_page_hit(clientX, clientY);
    WebWindow* w = hit < 0 ? nullptr : Window(hit / 2);
    if (!w || !app_) return EM_FALSE;
    const bool onCanvas = hit % 2 == 1;
    const int x = passerive_page_canvas_x(w->Index(), clientX);
    const int y = passerive_page_canvas_y(w->Index(), clientY);
    // The second press of a pair is a double-click; a third starts over.
    Press& p = lastPress_;
    const bool again =
        onCanvas && p.window == w && p.button == button && timeMs - p.timeMs <= DoubleClickMs &&
        std::abs(x - p.x) <= DoubleClickRadius && std::abs(y - p.y) <= DoubleClickRadius;
    p = {onCanvas ? w : nullptr, button, x, y, timeMs, again ? p.count + 1 : 1};
    Step([&] {
        if (app_->ActiveWindow() != w || !onCanvas) w->BringToFront();
        if (!onCanvas) return;
        capture_ = w;
        w->MouseDown(ButtonFor(button), x, y, p.count >= 2 && p.count % 2 == 0);
    });
    // The page's own reaction (selecting text, starting a drag of the canvas)
    // has no place in a desktop window; the title bar drags by itself.
    return onCanvas ? EM_TRUE : EM_FALSE;
}

bool WebDesktop::PointerMoved(int clientX, int clientY) {
    WebWindow* w = capture_;
    if (!w) {
        const int hit = passerive_page_hit(clientX, clientY);
        if (hit < 0 || hit % 2 == 0) return EM_FALSE;
        w = Window(hit / 2);
    }
    if (!w) return EM_FALSE;
    const int x = passerive_page_canvas_x(w->Index(), clientX);
    const int y = passerive_page_canvas_y(w->Index(), clientY);
    Step([&] { w->MouseMove(x, y); });
    return EM_FALSE;
}

bool WebDesktop::PointerReleased(int button, int buttons, int clientX, int clientY) {
    WebWindow* w = capture_;
    if (!w) return EM_FALSE;
    if (buttons == 0) capture_ = nullptr;
    const int x = passerive_page_canvas_x(w->Index(), clientX);
    const int y = passerive_page_canvas_y(w->Index(), clientY);
    Step([&] { w->MouseUp(ButtonFor(button), x, y); });
    return EM_TRUE;
}

bool WebDesktop::WheelTurned(double deltaY, int clientX, int clientY) {
    const int hit = passerive_page_hit(clientX, clientY);
    WebWindow* w = hit < 0 || hit % 2 == 0 ? nullptr : Window(hit / 2);
    if (!w || deltaY == 0) return EM_FALSE;
    // A notch away from the player scrolls up, as the desktop's wheel does.
    Step([&] { w->Wheel(deltaY < 0 ? 1 : -1); });
    return EM_TRUE;
}

bool WebDesktop::Key(bool down, int keyCode, bool shift, bool alt, bool ctrl, bool meta) {
    const int key = VirtualKeyFor(keyCode);
    // The browser's own shortcuts (reload, close the tab) keep working.
    if (key == 0 || meta || !app_ || passerive_page_modal()) return EM_FALSE;
    TFormWindow* w = app_->ActiveWindow();
    if (!w) return EM_FALSE;
    const TShiftState state{.shift = shift, .alt = alt, .ctrl = ctrl};
    Step([&] {
        if (down)
            w->Form().KeyDown(key, state);
        else
            w->Form().KeyUp(key, state);
    });
    return ctrl ? EM_FALSE : EM_TRUE;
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
