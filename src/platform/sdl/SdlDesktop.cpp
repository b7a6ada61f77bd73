// The SDL desktop: video only (no audio), software presentation, and events
// handed one at a time to the window they are for.
#include "platform/sdl/SdlDesktop.h"

#include "platform/drawing/Windows1252.h"
#include "platform/sdl/AccessibilityBridge.h"
#include "platform/sdl/AccessibleSdlWindow.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SdlWindowServices.h"
#include "platform/toolkit/DoubleClick.h"

#include <SDL.h>
#include <climits>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class SdlClock : public IClock {
  public:
    std::int64_t NowMs() const override { return static_cast<std::int64_t>(SDL_GetTicks64()); }
};

class SdlDesktop : public IWaitingDesktop {
  public:
    explicit SdlDesktop(TIconImage icon);
    ~SdlDesktop() override;

    const IClock& Clock() const override { return clock_; }
    std::unique_ptr<TFormWindow> CreateWindow(IWindowHost& host, TForm& form) override;
    bool ShowErrorBox(const std::string& title, const std::string& text) override;

  protected:
    bool WaitForEvent(std::optional<std::int64_t> deadlineMs) override;
    void HandleEvent() override;

  private:
    void WindowGone(SdlWindow* window);
    SdlWindow* WindowFor(Uint32 id) const;
    void Dispatch(const SDL_Event& e);
    // The windows as assistive technology sees them, and the telling of them
    // to a bridge that listens (AccessibilityBridge.h).
    std::vector<AccessibleWindow> DescribeWindows() const;
    void TellAccessibility();

    SdlClock clock_;
    std::unique_ptr<SdlWindowServices> services_;
    std::map<Uint32, SdlWindow*> windows_;
    SdlWindow* main_ = nullptr;
    // The event the last wait took, if it took one.
    SDL_Event event_{};
    bool taken_ = false;
    std::unique_ptr<AccessibilityBridge> bridge_;
};

namespace {

void (*displayLostReport)(const char* reason) = nullptr;

void SetHints() {
    // Present through the window surface rather than OpenGL: pixel-exact, and
    // much quicker to the first frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Each window's close request is ours to judge (the main one ends the
    // program, the others hide).
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The first click into an inactive window reaches the element under it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL counts the presses that pair up by the desktop's double-click.
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME, std::to_string(DoubleClickMs).c_str());
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, std::to_string(DoubleClickMousePx).c_str());
    // A puzzle game does not keep the screen saver away.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

// Whether `drivers`, a list of video drivers as SDL_VIDEODRIVER holds it
// (names apart by commas, in any case), names `driver`.
bool NamesDriver(const std::string& drivers, const char* driver) {
    for (std::size_t start = 0;;) {
        const std::size_t end = drivers.find(',', start);
        if (SDL_strcasecmp(drivers.substr(start, end - start).c_str(), driver) == 0) return true;
        if (end == std::string::npos) return false;
        start = end + 1;
    }
}

// Why SDL's video did not start, in one line. A video driver named in
// SDL_VIDEODRIVER overrides our choice: where it is not the desktop's own,
// it is the one that failed, whatever the desktop's display.
std::string NoDisplayReason() {
    std::string reason = "no display to open a window on (";
    const char* forced = SDL_getenv("SDL_VIDEODRIVER");
    if (forced && *forced && !NamesDriver(forced, DesktopVideoDriver()))
        reason += std::string("the video driver \"") + forced +
                  "\" named by SDL_VIDEODRIVER cannot be used";
    else
        reason += WhyNoDesktopDisplay();
    return reason + ")";
}

// A video driver named in SDL_VIDEODRIVER that shows no window would leave
// the game running unseen.
void RequireVisibleDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    for (const char* unseen : {"dummy", "offscreen", "evdev"})
        if (driver && std::strcmp(driver, unseen) == 0)
            throw std::runtime_error(std::string("the video driver \"") + driver +
                                     "\" (SDL_VIDEODRIVER) shows no window");
}

// Makes sure that the windows' pixels can be drawn in: as the system chooses
// where it does (on X11, the visual the screen draws best in), elsewhere
// directly in the display's own format.
void ChooseWindowPixels() {
    if (ChooseSystemPixels()) return;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0)
        throw std::runtime_error(std::string("the display's pixels cannot be read (") +
                                 SDL_GetError() + ")");
    if (mode.format != SDL_PIXELFORMAT_UNKNOWN && !SDL_ISPIXELFORMAT_INDEXED(mode.format) &&
        !SDL_ISPIXELFORMAT_FOURCC(mode.format))
        return;
    throw std::runtime_error(std::string("the display's pixels (") +
                             SDL_GetPixelFormatName(mode.format) + ") cannot be drawn in");
}

} // namespace

void SetDisplayLostReport(void (*report)(const char* reason)) {
    displayLostReport = report;
}

std::unique_ptr<IWaitingDesktop> CreateSdlDesktop(TIconImage icon) {
    return std::make_unique<SdlDesktop>(std::move(icon));
}

SdlDesktop::SdlDesktop(TIconImage icon) {
    SetHints();
    if (!StartVideo(displayLostReport)) throw std::runtime_error(NoDisplayReason());
    try {
        RequireVisibleDriver();
        ChooseWindowPixels();
    } catch (...) {
        SDL_Quit();
        throw;
    }
    // Keys are read as keys; typed text is of no use to the program.
    SDL_StopTextInput();
    SDL_EventState(SDL_TEXTINPUT, SDL_IGNORE);
    SDL_EventState(SDL_TEXTEDITING, SDL_IGNORE);
    StopOnHangUp();
    services_ = std::make_unique<SdlWindowServices>(
        std::move(icon), [this](SdlWindow* window) { WindowGone(window); });
    RegisterAccessibleClickEvent();
    bridge_ = AccessibilityBridge::Start([this] { return DescribeWindows(); });
}

SdlDesktop::~SdlDesktop() {
    bridge_ = nullptr;
    services_ = nullptr;
    SDL_Quit();
}

std::unique_ptr<TFormWindow> SdlDesktop::CreateWindow(IWindowHost& host, TForm& form) {
    auto window = std::make_unique<SdlWindow>(host, form, *services_, main_);
    if (!main_) main_ = window.get();
    windows_[window->Id()] = window.get();
    bridge_->WindowMade(window->Id(), window->Handle());
    return window;
}

void SdlDesktop::WindowGone(SdlWindow* window) {
    if (bridge_) bridge_->WindowGone(window->Id());
    std::erase_if(windows_, [window](const auto& entry) { return entry.second == window; });
    if (main_ == window) main_ = nullptr;
}

SdlWindow* SdlDesktop::WindowFor(Uint32 id) const {
    const auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : it->second;
}

std::vector<AccessibleWindow> SdlDesktop::DescribeWindows() const {
    std::vector<AccessibleWindow> out;
    for (const auto& [id, window] : windows_)
        out.push_back(DescribeSdlWindow(*window, window == main_));
    return out;
}

// The step before the wait is over (the event, the timers, the paint): a
// bridge that listens hears how the windows stand now.
void SdlDesktop::TellAccessibility() {
    if (bridge_ && bridge_->Listening()) bridge_->Describe(DescribeWindows());
}

bool SdlDesktop::WaitForEvent(std::optional<std::int64_t> deadlineMs) {
    TellAccessibility();
    if (!deadlineMs) {
        taken_ = SDL_WaitEvent(&event_) != 0;
    } else {
        const std::int64_t wait = *deadlineMs - clock_.NowMs();
        taken_ = (wait <= 0 ? SDL_PollEvent(&event_)
                            : SDL_WaitEventTimeout(&event_, static_cast<int>(std::min<std::int64_t>(
                                                                wait, INT_MAX)))) != 0;
    }
    return true;
}

void SdlDesktop::HandleEvent() {
    if (taken_) Dispatch(event_);
}

void SdlDesktop::Dispatch(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        // The session ends or the program was asked to stop: as a close
        // request to the main window.
        if (main_) main_->Host().CloseRequested(*main_);
        break;
    case SDL_WINDOWEVENT:
        if (SdlWindow* w = WindowFor(e.window.windowID)) w->HandleWindowEvent(e.window);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (SdlWindow* w = WindowFor(e.button.windowID)) w->HandleMouseButton(e.button);
        break;
    case SDL_MOUSEMOTION:
        if (SdlWindow* w = WindowFor(e.motion.windowID)) w->HandleMouseMotion(e.motion);
        break;
    case SDL_MOUSEWHEEL:
        if (SdlWindow* w = WindowFor(e.wheel.windowID)) w->HandleWheel(e.wheel);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (SdlWindow* w = WindowFor(e.key.windowID)) w->HandleKey(e.key);
        break;
    default:
        if (AccessibleClick click; ReadAccessibleClick(e, click))
            if (SdlWindow* w = WindowFor(click.id)) CarryOutAccessibleClick(*w, click);
        break;
    }
}

bool SdlDesktop::ShowErrorBox(const std::string& title, const std::string& text) {
    const bool shown =
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Utf8FromWindows1252(title).c_str(),
                                 Utf8FromWindows1252(text).c_str(),
                                 main_ ? main_->Handle() : nullptr) == 0;
    // The box runs a loop of its own; the clicks and keys that reached our
    // windows meanwhile wait in the queue. The windows were disabled for the
    // box's lifetime, so that input is dropped rather than run late.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
    return shown;
}
