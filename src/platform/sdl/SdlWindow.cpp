// A form's window on the real desktop. The form paints into our own surface;
// only the region that changed is copied to the window and presented.
#include "platform/sdl/SdlWindow.h"

#include "platform/drawing/Windows1252.h"
#include "platform/sdl/SdlDesktop.h"
#include "platform/sdl/SdlDesktopImpl.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/X11Display.h"

#include <cstdint>
#include <cstring>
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

SdlWindow::SdlWindow(IWindowHost& host, TForm& form, SdlDesktop& desktop, SdlWindow* groupLeader)
    : TFormWindow(host, form), desktop_(desktop) {
    window_ = SDL_CreateWindow(Utf8FromWindows1252(form.caption).c_str(), form.designLeft,
                               form.designTop, form.clientWidth, form.clientHeight,
                               WindowFlags(form, groupLeader == nullptr));
    if (!window_) throw std::runtime_error(std::string("cannot make a window: ") + SDL_GetError());
    if (form.borderStyle != TFormBorderStyle::bsNone) desktop_.PutIconOn(window_);
    JoinProgram(window_, groupLeader ? groupLeader->window_ : window_);
    if (FixedButMaximisable(form)) {
        fixedSize_ = true;
        SDL_SetWindowMinimumSize(window_, form.clientWidth, form.clientHeight);
        X11DropResizeHandles(window_);
    }
    // The pixels come with the first presenting: a window that is never
    // shown never holds them.
}

SdlWindow::~SdlWindow() {
    desktop_.WindowGone(this);
    pixels_ = Surface();
    framebuffer_ = nullptr;
    SDL_DestroyWindow(window_);
}

bool SdlWindow::UndoResize(int width, int height) {
    if (!fixedSize_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED)) return false;
    const TForm& form = Form();
    if (width == form.clientWidth && height == form.clientHeight) return false;
    SDL_SetWindowSize(window_, form.clientWidth, form.clientHeight);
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
    const TFrameInsets b = FrameKnown() ? FrameBorders() : desktop_.TypicalFrame();
    return {x - b.left, y - b.top, b.left + w + b.right, b.top + h + b.bottom};
}

void SdlWindow::MoveOuterTo(int left, int top) {
    if (!FrameKnown()) {
        // The frame is only known once the window is on the screen: place it
        // by the main window's frame until then.
        const TFrameInsets b = desktop_.TypicalFrame();
        SDL_SetWindowPosition(window_, left + b.left, top + b.top);
        return;
    }
    const TRect outer = OuterBounds();
    if (outer.left == left && outer.top == top) return;
    const TFrameInsets b = FrameBorders();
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
        TakeOffScreen();
    }
}

// SDL hides only a window that is on the screen: a minimised one would stay
// with the window manager, which could bring it back unasked while the form
// counts it hidden. It is withdrawn first.
void SdlWindow::TakeOffScreen() {
    X11Withdraw(window_);
    SDL_HideWindow(window_);
}

void SdlWindow::BringToFront() {
    if (!shown_) return;
    SDL_RaiseWindow(window_);
}

Surface& SdlWindow::PaintTarget() {
    target_ = nullptr;
    if (UseFramebuffer()) return pixels_;
    target_ = SDL_GetWindowSurface(window_);
    if (!target_)
        throw std::runtime_error(std::string("cannot draw in a window (") + SDL_GetError() + ")");
    if (UsePixelsOf(target_)) Form().InvalidateAll();
    return pixels_;
}

void SdlWindow::Upload(const TRegion& changed) {
    if (target_)
        CopyToWindow(target_, fullUpdate_ ? TRegion(pixels_.Bounds()) : changed);
    else
        framebuffer_->Put(fullUpdate_ ? TRegion(pixels_.Bounds()).Rects() : changed.Rects());
    fullUpdate_ = false;
}

std::optional<TPoint> SdlWindow::RestingPointer() const {
    if (SDL_GetMouseFocus() != window_) return std::nullopt;
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    return TPoint{x, y};
}

// Where the X server shares memory with us, the form paints into pixels that
// the server reads from there, made anew when the window's size changes;
// true while it does. Elsewhere SDL's window surface serves.
bool SdlWindow::UseFramebuffer() {
    if (noFramebuffer_) return false;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (framebuffer_ && framebuffer_->Width() == w && framebuffer_->Height() == h) return true;
    pixels_ = Surface();
    framebuffer_ = nullptr;
    framebuffer_ = X11Framebuffer::Make(window_, w, h);
    if (!framebuffer_) {
        noFramebuffer_ = true;
        return false;
    }
    pixels_ = Surface(framebuffer_->Pixels(), w, h, framebuffer_->Stride());
    Form().InvalidateAll();
    fullUpdate_ = true;
    return true;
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

// A window that cannot be drawn in ends the program with the reason: a game
// whose windows stay blank is no game.
void SdlWindow::CopyToWindow(SDL_Surface* target, const TRegion& area) {
    const TRegion region = area.Intersect({0, 0, target->w, target->h}).Intersect(pixels_.Bounds());
    if (region.IsEmpty()) return;
    rects_.clear();
    for (const TRect& r : region.Rects())
        rects_.push_back({r.left, r.top, r.width, r.height});
    if (!pixels_.Borrowed()) {
        if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
        try {
            for (const TRect& r : region.Rects())
                ConvertTo(target, r);
        } catch (...) {
            if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
            throw;
        }
        if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    }
    if (SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size())) != 0)
        throw std::runtime_error(std::string("cannot show a window (") + SDL_GetError() + ")");
}

void SdlWindow::ConvertTo(SDL_Surface* target, const TRect& r) {
    auto* dst = static_cast<Uint8*>(target->pixels) + r.top * target->pitch +
                r.left * target->format->BytesPerPixel;
    const void* src = pixels_.Row(r.top) + r.left;
    const int srcPitch = pixels_.Stride() * 4;
    const Uint32 format = target->format->format;
    if (format == SDL_PIXELFORMAT_RGB888) {
        for (int y = 0; y < r.height; ++y)
            std::memcpy(dst + y * target->pitch, static_cast<const Uint8*>(src) + y * srcPitch,
                        static_cast<std::size_t>(r.width) * 4);
    } else if (format == SDL_PIXELFORMAT_INDEX8) {
        if (!cube_) {
            ColourCube cube;
            if (!X11AllocateColourCube(window_, cube))
                throw std::runtime_error("the display gives a window of 8 bits a pixel none of "
                                         "the colours it needs");
            cube_ = cube;
        }
        cube_->Convert(pixels_, r, dst, target->pitch);
    } else if (SDL_ISPIXELFORMAT_INDEXED(format) ||
               SDL_ConvertPixels(r.width, r.height, SDL_PIXELFORMAT_RGB888, src, srcPitch, format,
                                 dst, target->pitch) != 0) {
        throw std::runtime_error(std::string("cannot draw in a window of pixel format ") +
                                 SDL_GetPixelFormatName(format));
    }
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

void SdlWindow::ShowPointer(TCursor cursor) {
    desktop_.SetCursor(cursor);
}
