// A form's window on the real desktop: the window rules' primitives through
// SDL, and SDL's events for the window turned into our own.
#include "platform/sdl/SdlWindow.h"

#include "platform/drawing/Windows1252.h"
#include "platform/sdl/SystemWindow.h"
#include "platform/toolkit/DoubleClick.h"

#include <stdexcept>
#include <string>

namespace {

// A fixed frame with a maximise button. The window manager maximises no
// window it may not resize, so it is told that this one may be resized, and
// the window undoes every other change of its size itself.
bool FixedButMaximisable(const TForm& form) {
    return form.borderStyle == TFormBorderStyle::bsSingle && form.borderIcons.maximize;
}

Uint32 WindowFlags(const TForm& form, bool main) {
    Uint32 flags = SDL_WINDOW_HIDDEN;
    switch (form.borderStyle) {
    case TFormBorderStyle::bsSizeable:
        flags |= SDL_WINDOW_RESIZABLE;
        break;
    case TFormBorderStyle::bsNone:
        flags |= SDL_WINDOW_BORDERLESS;
        break;
    case TFormBorderStyle::bsSingle:
        if (FixedButMaximisable(form)) flags |= SDL_WINDOW_RESIZABLE;
        break;
    }
    if (!main) flags |= SecondaryWindowFlags();
    return flags;
}

// Each key the program handles (HandledKeys, Input.h) as SDL names it. A run
// of our keys comes from a run of SDL's that starts at `first` (SDL's letters
// are the lower-case ones); Enter comes from both Enter keys.
struct SdlKeys {
    TKeyRange keys;
    SDL_Keycode first;
};
constexpr SdlKeys SdlKeyTable[] = {
    {{'A', 'Z'}, SDLK_a},    {{'0', '9'}, SDLK_0},    {vkBack, SDLK_BACKSPACE},
    {vkTab, SDLK_TAB},       {vkReturn, SDLK_RETURN}, {vkReturn, SDLK_KP_ENTER},
    {vkEscape, SDLK_ESCAPE}, {vkSpace, SDLK_SPACE},   {vkLeft, SDLK_LEFT},
    {vkUp, SDLK_UP},         {vkRight, SDLK_RIGHT},   {vkDown, SDLK_DOWN},
};

constexpr bool MapsHandledKeysOnly() {
    for (const TKeyRange& handled : HandledKeys)
        for (int key = handled.first; key <= handled.last; ++key) {
            bool mapped = false;
            for (const SdlKeys& sdl : SdlKeyTable)
                mapped = mapped || sdl.keys.Holds(key);
            if (!mapped) return false;
        }
    for (const SdlKeys& sdl : SdlKeyTable)
        for (int key = sdl.keys.first; key <= sdl.keys.last; ++key)
            if (!IsHandledKey(key)) return false;
    return true;
}
static_assert(MapsHandledKeysOnly(), "SdlKeyTable must map every handled key, and no other");

// Our virtual key for an SDL key, or 0 for a key the program has no use for.
int VirtualKeyFor(SDL_Keycode k) {
    for (const SdlKeys& sdl : SdlKeyTable) {
        const int offset = k - sdl.first;
        if (offset >= 0 && offset <= sdl.keys.last - sdl.keys.first) return sdl.keys.first + offset;
    }
    return 0;
}

TShiftState ShiftFor(Uint16 mod) {
    return {.shift = (mod & KMOD_SHIFT) != 0,
            .alt = (mod & KMOD_ALT) != 0,
            .ctrl = (mod & KMOD_CTRL) != 0};
}

} // namespace

SdlWindow::SdlWindow(IWindowHost& host, TForm& form, SdlWindowServices& services,
                     SdlWindow* groupLeader)
    : TFormWindow(host, form), services_(services) {
    window_ = SDL_CreateWindow(Utf8FromWindows1252(form.caption).c_str(), form.designLeft,
                               form.designTop, form.clientWidth, form.clientHeight,
                               WindowFlags(form, groupLeader == nullptr));
    if (!window_) throw std::runtime_error(std::string("cannot make a window: ") + SDL_GetError());
    route_ = std::make_unique<PixelRoute>(window_);
    if (form.borderStyle != TFormBorderStyle::bsNone) services_.PutIconOn(window_);
    JoinProgram(window_, groupLeader ? groupLeader->window_ : window_);
    fixedSize_ = FixedButMaximisable(form);
    if (fixedSize_) DropResizeHandles(window_);
    FollowDensity();
    // The pixels come with the first presenting: a window that is never
    // shown never holds them.
}

SdlWindow::~SdlWindow() {
    services_.WindowGone(this);
    route_ = nullptr;
    SDL_DestroyWindow(window_);
}

// The window's sizes follow the desktop's density at every change of it: its
// form's client area in blocks of device pixels.
void SdlWindow::FollowDensity() {
    const int scale = DesktopScale(window_);
    if (scale == Scale() && everScaled_) return;
    everScaled_ = true;
    const int previous = Scale();
    SetScale(scale);
    const TForm& form = Form();
    if (fixedSize_)
        SDL_SetWindowMinimumSize(window_, form.clientWidth * scale, form.clientHeight * scale);
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_SetWindowSize(window_, w / previous * scale, h / previous * scale);
    if (!everShown_) {
        int x = 0, y = 0;
        SDL_GetWindowPosition(window_, &x, &y);
        SDL_SetWindowPosition(window_, x * scale, y * scale);
    }
    Form().InvalidateAll();
    route_->ShowAllNext();
}

bool SdlWindow::UndoResize(int width, int height) {
    if (!fixedSize_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED)) return false;
    const TForm& form = Form();
    const int w = form.clientWidth * Scale(), h = form.clientHeight * Scale();
    if (width == w && height == h) return false;
    SDL_SetWindowSize(window_, w, h);
    return true;
}

TFrameInsets SdlWindow::FrameBorders() const {
    TFrameInsets b;
    if (SDL_GetWindowBordersSize(window_, &b.top, &b.left, &b.bottom, &b.right) != 0) return {};
    return b;
}

TRect SdlWindow::OuterBounds() const {
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &w, &h);
    // A window that has never been on the screen has no frame yet; it will get
    // one like the main window's, unless it has no border at all.
    const TFrameInsets b = FrameKnown() ? FrameBorders() : services_.TypicalFrame();
    return GameRect({x - b.left, y - b.top, b.left + w + b.right, b.top + h + b.bottom});
}

void SdlWindow::MoveOuterTo(int gameLeft, int gameTop) {
    const int left = gameLeft * Scale(), top = gameTop * Scale();
    if (!FrameKnown()) {
        // The frame is only known once the window is on the screen: place it
        // by the main window's frame until then.
        const TFrameInsets b = services_.TypicalFrame();
        SDL_SetWindowPosition(window_, left + b.left, top + b.top);
        return;
    }
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    const TFrameInsets b = FrameBorders();
    if (x - b.left == left && y - b.top == top) return;
    SDL_SetWindowPosition(window_, left + b.left, top + b.top);
}

bool SdlWindow::FrameKnown() const {
    return everShown_ || Form().borderStyle == TFormBorderStyle::bsNone;
}

void SdlWindow::SetShown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    if (shown) {
        if (maximisedWhenHidden_) MaximiseWhenShown(window_);
        SDL_ShowWindow(window_);
        if (maximisedWhenHidden_ && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED))
            SDL_MaximizeWindow(window_);
        if (!everShown_) {
            everShown_ = true;
            SDL_PumpEvents(); // the frame's size arrives with the first events after mapping
            services_.NoteFrame(FrameBorders());
        }
        route_->ShowAllNext();
    } else {
        // Taken off the screen, the window drops out of the window manager's
        // care and with it its maximised state: it comes back as it was left.
        maximisedWhenHidden_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
        TakeOffScreen();
    }
}

// SDL hides only a window that is on the screen: a minimised one would stay
// with the window manager, which could bring it back unasked while the form
// counts it hidden. It is withdrawn first.
void SdlWindow::TakeOffScreen() {
    WithdrawWindow(window_);
    SDL_HideWindow(window_);
}

void SdlWindow::BringToFront() {
    if (!shown_) return;
    SDL_RaiseWindow(window_);
}

Surface& SdlWindow::PaintTarget() {
    if (route_->Prepare(Form().Color())) Form().InvalidateAll();
    return route_->Pixels();
}

void SdlWindow::Upload(const TRegion& changed) {
    route_->Show(changed);
}

std::optional<TPoint> SdlWindow::RestingPointer() const {
    if (SDL_GetMouseFocus() != window_) return std::nullopt;
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    return TPoint{x, y};
}

void SdlWindow::HandleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE:
        Host().CloseRequested(*this);
        break;
    case SDL_WINDOWEVENT_SHOWN:
        // Another program put a hidden window on the screen (activating a
        // window maps it, withdrawn or not): it goes again, since its form
        // is hidden and would never hear of closing.
        if (!shown_) TakeOffScreen();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Host().WindowActivated(*this);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Host().WindowDeactivated(*this);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        Host().WindowMinimised(*this);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        Host().WindowRestored(*this);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (UndoResize(e.data1, e.data2)) break;
        Form().SetWindowSize(GameSize(e.data1), GameSize(e.data2));
        route_->ShowAllNext();
        break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        // Moved to a monitor of another density.
        FollowDensity();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        route_->ShowAllNext();
        break;
    default:
        break;
    }
}

void SdlWindow::HandleMouseButton(const SDL_MouseButtonEvent& e) {
    TMouseButton button = TMouseButton::mbLeft;
    if (e.button == SDL_BUTTON_RIGHT)
        button = TMouseButton::mbRight;
    else if (e.button == SDL_BUTTON_MIDDLE)
        button = TMouseButton::mbMiddle;
    else if (e.button != SDL_BUTTON_LEFT)
        return;
    const TPoint at{e.x, e.y};
    if (e.state == SDL_PRESSED)
        // SDL numbers the presses that pair up by the desktop's double-click.
        PointerPressed(button, at, IsDoubleClick(e.clicks));
    else
        PointerReleased(button, at);
}

void SdlWindow::HandleMouseMotion(const SDL_MouseMotionEvent& e) {
    PointerMoved({e.x, e.y});
}

void SdlWindow::HandleKey(const SDL_KeyboardEvent& e) {
    const int key = VirtualKeyFor(e.keysym.sym);
    if (key == 0) return;
    if (e.state == SDL_PRESSED)
        KeyPressed(key, ShiftFor(e.keysym.mod));
    else
        KeyReleased(key, ShiftFor(e.keysym.mod));
}

void SdlWindow::HandleWheel(const SDL_MouseWheelEvent& e) {
    WheelTurned(e.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.y : e.y);
}

void SdlWindow::ShowPointer(TCursor shape) {
    services_.SetPointerShape(shape);
}
