// The subclass and the events of one window's MSAA side. The subclass is
// comctl32's, which chains to SDL's own window procedure untouched: SDL's
// message hook sees only posted messages and could not return the object.
#include "platform/sdl/windows/AccessibleWindow.h"

#include "platform/sdl/windows/AccessibleChanges.h"

#include <commctrl.h>
#include <oleacc.h>

#include <utility>

namespace {

// Set when a client first asks any window of the program for its client
// object: until then no screen reader is known to listen, and the windows
// neither compare descriptions nor send events.
bool clientSeen = false;

constexpr UINT_PTR SubclassId = 1;

// Device pixels a window pixel: the whole number of times the window's
// density holds 96 dots an inch, as the windows scale their pixels.
int ScaleOf(HWND window) {
    using DpiForWindow = UINT(WINAPI*)(HWND);
    const auto dpiForWindow = reinterpret_cast<DpiForWindow>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    UINT dpi = 96;
    if (dpiForWindow) {
        dpi = dpiForWindow(window);
    } else if (HDC screen = GetDC(nullptr)) {
        dpi = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSY));
        ReleaseDC(nullptr, screen);
    }
    return dpi >= 192 ? static_cast<int>(dpi / 96) : 1;
}

// Whether the push button with the keyboard is another one now: another
// index, or the same index holding another element.
bool FocusMoved(const TAccessibleForm& before, int focusBefore, const ClientState& now) {
    if (now.focusedItem != focusBefore) return true;
    if (now.focusedItem < 0) return false;
    const auto i = static_cast<std::size_t>(now.focusedItem);
    return i >= before.items.size() || i >= now.form.items.size() ||
           before.items[i].text != now.form.items[i].text;
}

} // namespace

AccessibleWindow::AccessibleWindow(HWND window, std::function<void(TPoint)> click)
    : state_(std::make_shared<ClientState>()) {
    state_->window = window;
    state_->click = std::move(click);
    SetWindowSubclass(window, Subclass, SubclassId, reinterpret_cast<DWORD_PTR>(this));
}

AccessibleWindow::~AccessibleWindow() {
    RemoveWindowSubclass(state_->window, Subclass, SubclassId);
    if (object_) {
        // A client that still holds the object finds it disconnected.
        state_->window = nullptr;
        CoDisconnectObject(object_, 0);
        object_->Release();
    }
}

void AccessibleWindow::Describe(TAccessibleForm form, int focusedItem) {
    if (!clientSeen) {
        // Kept for the first request, unexamined.
        state_->form = std::move(form);
        state_->focusedItem = focusedItem;
        return;
    }
    state_->scale = ScaleOf(state_->window);
    const TAccessibleForm before = std::exchange(state_->form, std::move(form));
    const int focusBefore = std::exchange(state_->focusedItem, focusedItem);
    if (before != state_->form)
        for (const WinEventNote& note : ChangesBetween(before, state_->form))
            Notify(note.event, note.child);
    if (GetFocus() == state_->window && FocusMoved(before, focusBefore, *state_)) NotifyFocus();
}

void AccessibleWindow::Announce(const std::string& text) {
    if (!clientSeen) return;
    const auto& items = state_->form.items;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].announced && items[i].text == text)
            Notify(EVENT_OBJECT_LIVEREGIONCHANGED, static_cast<LONG>(i + 1));
}

void AccessibleWindow::Notify(DWORD event, LONG child) const {
    NotifyWinEvent(event, state_->window, OBJID_CLIENT, child);
}

void AccessibleWindow::NotifyFocus() const {
    Notify(EVENT_OBJECT_FOCUS, state_->focusedItem + 1);
}

LRESULT AccessibleWindow::AnswerClientRequest(WPARAM w) {
    if (!object_) {
        clientSeen = true;
        state_->scale = ScaleOf(state_->window);
        object_ = NewClientAccessible(state_);
    }
    return LresultFromObject(IidAccessible, w, object_);
}

LRESULT CALLBACK AccessibleWindow::Subclass(HWND window, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                            DWORD_PTR self) {
    auto* me = reinterpret_cast<AccessibleWindow*>(self);
    // The object id travels in the low 32 bits; a 64-bit lParam may carry a
    // sign-extended or a zero-extended copy of it.
    if (message == WM_GETOBJECT && static_cast<LONG>(l) == OBJID_CLIENT)
        return me->AnswerClientRequest(w);
    const LRESULT result = DefSubclassProc(window, message, w, l);
    // The system says that the window has the keyboard; which of its
    // elements holds it is ours to say.
    if (message == WM_SETFOCUS && clientSeen && me->state_->focusedItem >= 0) me->NotifyFocus();
    return result;
}
