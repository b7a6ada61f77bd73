// The SDL desktop: video only (no audio), software presentation, and events
// handed one at a time to the window they are for.
#include "platform/sdl/SdlDesktop.h"

#include "platform/toolkit/Application.h"
#include "platform/sdl/SdlDesktopImpl.h"
#include "platform/drawing/Windows1252.h"

#include <X11/Xlib.h>

#include <climits>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

void SetHints() {
    // Present through the window surface rather than OpenGL: pixel-exact, and
    // much quicker to the first frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Each window's close request is ours to judge (the main one ends the
    // program, the others hide).
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The first click into an inactive window reaches the element under it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A real display or none: never the invisible off-screen driver. Wayland
    // only where a session says it runs one, so that a missing display gets
    // one clear message rather than the Wayland library's complaints.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // The desktop's double-click: within half a second and a few pixels.
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME, "500");
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, "2");
    // A puzzle game does not keep the screen saver away.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

} // namespace

std::unique_ptr<IDesktop> CreateSdlDesktop(TIconImage icon) {
    return std::make_unique<SdlDesktop>(std::move(icon));
}

SdlDesktop::SdlDesktop(TIconImage icon) : iconImage_(std::move(icon)) {
    SetHints();
    // Xlib's own handler ends the program on any protocol error. The one we
    // meet is harmless: SDL wakes its event wait by a message to one of our
    // windows over a second connection, and at the end that window may be
    // gone before the message arrives. Set before SDL starts, this handler is
    // also the one SDL puts back when it closes those connections.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no display to open a window on (") + SDL_GetError() +
                                 ")");
    // Keys are read as keys; typed text is of no use to the program.
    SDL_StopTextInput();
    SDL_EventState(SDL_TEXTINPUT, SDL_IGNORE);
    SDL_EventState(SDL_TEXTEDITING, SDL_IGNORE);
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    if (iconImage_.width > 0 && iconImage_.height > 0 &&
        iconImage_.rgba.size() >=
            static_cast<std::size_t>(iconImage_.width) * iconImage_.height * 4)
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

std::unique_ptr<TFormWindow> SdlDesktop::CreateWindow(TApplication& app, TForm& form) {
    app_ = &app;
    auto window = std::make_unique<SdlWindow>(app, form, *this, main_);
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

void SdlDesktop::NoteFrame(const SdlFrame& frame) {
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
        if (main_) main_->App().CloseRequested(*main_);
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
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Utf8FromWindows1252(title).c_str(),
                                    Utf8FromWindows1252(text).c_str(),
                                    main_ ? main_->Handle() : nullptr) == 0;
}
