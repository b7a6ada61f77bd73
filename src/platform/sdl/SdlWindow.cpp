// A form's window on the real desktop. The form paints into our own surface;
// only the region that changed is copied to the window and presented.
#include "platform/sdl/SdlWindow.h"

#include "platform/toolkit/Application.h"
#include "platform/sdl/SdlDesktop.h"
#include "platform/sdl/SdlDesktopImpl.h"
#include "platform/drawing/Windows1252.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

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
        break;
    }
    // One task-bar entry for the program: the main window's.
    if (!main) flags |= SDL_WINDOW_SKIP_TASKBAR;
    return flags;
}

// Our virtual key for an SDL key, or 0 for a key the program has no use for.
int VirtualKeyFor(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return vkReturn;
    case SDLK_SPACE:
        return vkSpace;
    case SDLK_TAB:
        return vkTab;
    case SDLK_ESCAPE:
        return vkEscape;
    case SDLK_BACKSPACE:
        return vkBack;
    case SDLK_LEFT:
        return vkLeft;
    case SDLK_RIGHT:
        return vkRight;
    case SDLK_UP:
        return vkUp;
    case SDLK_DOWN:
        return vkDown;
    default:
        return 0;
    }
}

TShiftState ShiftFor(Uint16 mod) {
    return {.shift = (mod & KMOD_SHIFT) != 0,
            .alt = (mod & KMOD_ALT) != 0,
            .ctrl = (mod & KMOD_CTRL) != 0};
}

} // namespace

SdlWindow::SdlWindow(TApplication& app, TForm& form, SdlDesktop& desktop, SdlWindow* groupLeader)
    : TFormWindow(app, form), desktop_(desktop) {
    window_ = SDL_CreateWindow(Utf8FromWindows1252(form.caption).c_str(), form.designLeft,
                               form.designTop, form.clientWidth, form.clientHeight,
                               WindowFlags(form, groupLeader == nullptr));
    if (!window_) throw std::runtime_error(std::string("cannot make a window: ") + SDL_GetError());
    if (form.borderStyle != TFormBorderStyle::bsNone) desktop_.PutIconOn(window_);
    JoinGroup(groupLeader ? groupLeader : this);
    // The pixels come with the first presenting: a window that is never
    // shown never holds them.
}

SdlWindow::~SdlWindow() {
    desktop_.WindowGone(this);
    SDL_DestroyWindow(window_);
}

// The X window group makes the desktop treat the three windows as one program
// without keeping the secondary ones above the main one, as a transient
// window would be kept.
void SdlWindow::JoinGroup(SdlWindow* leader) {
    SDL_SysWMinfo info, leaderInfo;
    SDL_VERSION(&info.version);
    SDL_VERSION(&leaderInfo.version);
    if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return;
    if (!SDL_GetWindowWMInfo(leader->window_, &leaderInfo)) return;
    Display* display = info.info.x11.display;
    XWMHints* hints = XGetWMHints(display, info.info.x11.window);
    XWMHints fresh{};
    XWMHints* h = hints ? hints : &fresh;
    h->flags |= WindowGroupHint;
    h->window_group = leaderInfo.info.x11.window;
    XSetWMHints(display, info.info.x11.window, h);
    if (hints) XFree(hints);
}

SdlFrame SdlWindow::FrameBorders() const {
    SdlFrame b;
    if (SDL_GetWindowBordersSize(window_, &b.top, &b.left, &b.bottom, &b.right) != 0) return {};
    return b;
}

TRect SdlWindow::OuterBounds() const {
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &w, &h);
    // A window that has never been on the screen has no frame yet; it will get
    // one like the main window's, unless it has no border at all.
    const SdlFrame b = FrameKnown() ? FrameBorders() : desktop_.TypicalFrame();
    return {x - b.left, y - b.top, b.left + w + b.right, b.top + h + b.bottom};
}

void SdlWindow::MoveOuterTo(int left, int top) {
    if (!FrameKnown()) {
        // The frame is only known once the window is on the screen: place it
        // by the main window's frame until then.
        const SdlFrame b = desktop_.TypicalFrame();
        SDL_SetWindowPosition(window_, left + b.left, top + b.top);
        return;
    }
    const TRect outer = OuterBounds();
    if (outer.left == left && outer.top == top) return;
    const SdlFrame b = FrameBorders();
    SDL_SetWindowPosition(window_, left + b.left, top + b.top);
}

bool SdlWindow::FrameKnown() const {
    return everShown_ || Form().borderStyle == TFormBorderStyle::bsNone;
}

void SdlWindow::SetShown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    if (shown) {
        SDL_ShowWindow(window_);
        if (!everShown_) {
            everShown_ = true;
            SDL_PumpEvents(); // the frame's size arrives with the first events after mapping
            desktop_.NoteFrame(FrameBorders());
        }
        fullUpdate_ = true;
    } else {
        SDL_HideWindow(window_);
    }
}

void SdlWindow::BringToFront() {
    if (!shown_) return;
    SDL_RaiseWindow(window_);
}

void SdlWindow::Present() {
    TForm& form = Form();
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target) return;
    if (UsePixelsOf(target)) form.InvalidateAll();
    const TRect dirty = form.DirtyRect().Intersect(pixels_.Bounds());
    form.ClearDirty();
    if (!dirty.IsEmpty()) {
        form.PaintTo(pixels_, dirty);
        CopyToWindow(target, fullUpdate_ ? pixels_.Bounds() : dirty);
    } else if (fullUpdate_) {
        CopyToWindow(target, pixels_.Bounds());
    }
    fullUpdate_ = false;
}

// Where the window's own buffer holds pixels as ours are (0x00RRGGBB words, as
// on every 24- and 32-bit X display), the form paints straight into it and no
// second copy of the window exists; otherwise into our pixels, converted at
// each copy. Returns true when the pixels are new and must all be painted.
bool SdlWindow::UsePixelsOf(SDL_Surface* target) {
    const bool direct = target->format->format == SDL_PIXELFORMAT_RGB888 &&
                        target->pitch % 4 == 0 && !SDL_MUSTLOCK(target);
    auto* buffer = static_cast<std::uint32_t*>(target->pixels);
    if (direct) {
        if (pixels_.Borrowed() && pixels_.Row(0) == buffer && pixels_.Width() == target->w &&
            pixels_.Height() == target->h)
            return false;
        pixels_ = Surface(buffer, target->w, target->h, target->pitch / 4);
        return true;
    }
    if (!pixels_.Borrowed() && pixels_.Width() == target->w && pixels_.Height() == target->h)
        return false;
    pixels_.Resize(target->w, target->h, Form().Color());
    return true;
}

void SdlWindow::CopyToWindow(SDL_Surface* target, const TRect& area) {
    const TRect r = area.Intersect({0, 0, target->w, target->h}).Intersect(pixels_.Bounds());
    if (r.IsEmpty()) return;
    if (!pixels_.Borrowed()) {
        if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
        auto* dst = static_cast<Uint8*>(target->pixels) + r.top * target->pitch +
                    r.left * target->format->BytesPerPixel;
        SDL_ConvertPixels(r.width, r.height, SDL_PIXELFORMAT_RGB888, pixels_.Row(r.top) + r.left,
                          pixels_.Stride() * 4, target->format->format, dst, target->pitch);
        if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    }
    const SDL_Rect rect{r.left, r.top, r.width, r.height};
    SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
}

void SdlWindow::HandleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE:
        App().CloseRequested(*this);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        App().WindowActivated(*this);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        App().WindowDeactivated(*this);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        App().WindowMinimised(*this);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        App().WindowRestored(*this);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        Form().SetWindowSize(e.data1, e.data2);
        fullUpdate_ = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        fullUpdate_ = true;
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
    if (e.state == SDL_PRESSED)
        // The second press of a pair is a double-click; a third starts over.
        Form().MouseDown(button, e.x, e.y, e.clicks >= 2 && e.clicks % 2 == 0);
    else
        Form().MouseUp(button, e.x, e.y);
}

void SdlWindow::HandleMouseMotion(const SDL_MouseMotionEvent& e) {
    Form().MouseMove(e.x, e.y);
}

void SdlWindow::HandleKey(const SDL_KeyboardEvent& e) {
    const int key = VirtualKeyFor(e.keysym.sym);
    if (key == 0) return;
    if (e.state == SDL_PRESSED)
        Form().KeyDown(key, ShiftFor(e.keysym.mod));
    else
        Form().KeyUp(key, ShiftFor(e.keysym.mod));
}

void SdlWindow::HandleWheel(const SDL_MouseWheelEvent& e) {
    const int notches = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.y : e.y;
    if (notches != 0) Form().MouseWheel(notches);
}

void SdlWindow::UpdateCursor(int x, int y) {
    desktop_.SetCursor(Form().CursorAt(x, y));
}
