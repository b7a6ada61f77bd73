// The SDL desktop: video only (no audio), software presentation, and events
// handed one at a time to the window they are for.
#include "platform/sdl/SdlDesktop.h"

#include "platform/drawing/Windows1252.h"
#include "platform/sdl/SdlDesktopImpl.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/X11Display.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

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
    // The desktop's double-click: within half a second and a few pixels.
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME, "500");
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, "2");
    // A puzzle game does not keep the screen saver away.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

// Why no display could be opened, in one line.
std::string NoDisplayReason() {
    std::string reason = "no display to open a window on (";
    const char* x = std::getenv("DISPLAY");
    if (!x)
        reason += "DISPLAY is not set";
    else if (!*x)
        reason += "DISPLAY is empty";
    else
        reason += std::string("the X display ") + x + " cannot be opened";
    if (WaylandSocketExists())
        reason += std::string(", nor the Wayland display ") + std::getenv("WAYLAND_DISPLAY");
    return reason + ")";
}

// A video driver named in SDL_VIDEODRIVER overrides our choice; one that
// shows no window would leave the game running unseen.
void RequireVisibleDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    for (const char* unseen : {"dummy", "offscreen", "evdev"})
        if (driver && std::strcmp(driver, unseen) == 0)
            throw std::runtime_error(std::string("the video driver \"") + driver +
                                     "\" (SDL_VIDEODRIVER) shows no window");
}

// Makes sure that the windows' pixels can be drawn in: on X11 through the
// visual the screen draws best in, elsewhere directly in the display's own
// format.
void ChooseWindowPixels() {
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) {
        X11ChooseVisual();
        return;
    }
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

std::unique_ptr<IDesktop> CreateSdlDesktop(TIconImage icon) {
    return std::make_unique<SdlDesktop>(std::move(icon));
}

SdlDesktop::SdlDesktop(TIconImage icon) : iconImage_(std::move(icon)) {
    SetHints();
    PrepareSystem();
    X11WatchConnection(displayLostReport);
    {
        // SDL connects to the session's message bus as it starts, for services
        // this program has no use for (keeping the screen saver away, input
        // methods); with no bus running, the bus library would even start one
        // through another program.
        const ScopedVariable noBus("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        // X's input method reads the locale's compose table as SDL starts:
        // thousands of rules for typing accented characters, the larger part
        // of SDL's start here. Keys are read as keys and typed text is of no
        // use to the program, so the table it reads is empty.
        const ScopedVariable noCompose("XCOMPOSEFILE", "/dev/null");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(NoDisplayReason());
    }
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
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    if (iconImage_.Usable())
        icon_ = SDL_CreateRGBSurfaceWithFormatFrom(iconImage_.rgba.data(), iconImage_.width,
                                                   iconImage_.height, 32, iconImage_.width * 4,
                                                   SDL_PIXELFORMAT_RGBA32);
}

SdlDesktop::~SdlDesktop() {
    if (icon_) SDL_FreeSurface(icon_);
    if (arrow_) SDL_FreeCursor(arrow_);
    if (hand_) SDL_FreeCursor(hand_);
    SDL_Quit();
}

std::unique_ptr<TFormWindow> SdlDesktop::CreateWindow(IWindowHost& host, TForm& form) {
    auto window = std::make_unique<SdlWindow>(host, form, *this, main_);
    if (!main_) main_ = window.get();
    windows_[window->Id()] = window.get();
    return window;
}

void SdlDesktop::WindowGone(SdlWindow* window) {
    std::erase_if(windows_, [window](const auto& entry) { return entry.second == window; });
    if (main_ == window) main_ = nullptr;
}

void SdlDesktop::PutIconOn(SDL_Window* window) const {
    if (icon_) SDL_SetWindowIcon(window, icon_);
}

void SdlDesktop::SetCursor(TCursor cursor) {
    if (cursor == cursor_) return;
    cursor_ = cursor;
    SDL_Cursor* c = cursor == TCursor::crHandPoint ? hand_ : arrow_;
    if (c) SDL_SetCursor(c);
}

void SdlDesktop::NoteFrame(const TFrameInsets& frame) {
    if (frame.top > 0) frame_ = frame;
}

SdlWindow* SdlDesktop::WindowFor(Uint32 id) const {
    const auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : it->second;
}

bool SdlDesktop::ProcessNextEvent(std::optional<std::int64_t> deadlineMs) {
    SDL_Event e;
    int got = 0;
    if (!deadlineMs) {
        got = SDL_WaitEvent(&e);
    } else {
        const std::int64_t wait = *deadlineMs - clock_.NowMs();
        got =
            wait <= 0
                ? SDL_PollEvent(&e)
                : SDL_WaitEventTimeout(&e, static_cast<int>(std::min<std::int64_t>(wait, INT_MAX)));
    }
    if (got) Dispatch(e);
    return true;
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
        if (SdlWindow* w = WindowFor(e.button.windowID)) {
            w->HandleMouseButton(e.button);
            w->UpdateCursor(e.button.x, e.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        if (SdlWindow* w = WindowFor(e.motion.windowID)) {
            w->HandleMouseMotion(e.motion);
            w->UpdateCursor(e.motion.x, e.motion.y);
        }
        break;
    case SDL_MOUSEWHEEL:
        if (SdlWindow* w = WindowFor(e.wheel.windowID)) w->HandleWheel(e.wheel);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (SdlWindow* w = WindowFor(e.key.windowID)) w->HandleKey(e.key);
        break;
    default:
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
