// The subclass and the events of one window's MSAA side. The subclass is
// comctl32's, which chains to SDL's own window procedure untouched: SDL's
// message hook sees only posted messages and could not return the object.
#include "platform/sdl/windows/MsaaWindow.h"

#include "platform/sdl/windows/AccessibleChanges.h"

#include <commctrl.h>
#include <oleacc.h>

#include <utility>

namespace {

constexpr UINT_PTR SubclassId = 1;

// Whether the push button with the keyboard is another one now: another
// index, or the same index holding another element.
bool FocusMoved(const TAccessibleForm& before, int focusBefore, const ClientState& now) {
    if (now.focusedItem != focusBefore) return true;
    if (now.focusedItem < 0) return false;
    const auto i = static_cast<std::size_t>(now.focusedItem);
    return i >= before.items.size() || i >= now.form.items.size() ||
           before.items[i].text != now.form.items[i].text;
}

// What a window offers a reader: a hidden window keeps its name but shows no
// element, so that hiding it tells the reader that its elements went.
TAccessibleForm Offered(const AccessibleWindow& window) {
    if (window.shown) return window.form;
    return {window.form.title, {}};
}

} // namespace

MsaaWindow::MsaaWindow(HWND window, std::function<void(int, TPoint)> click,
                       std::function<void()> firstRequest)
    : state_(std::make_shared<ClientState>()), firstRequest_(std::move(firstRequest)) {
    state_->window = window;
    state_->click = std::move(click);
    SetWindowSubclass(window, Subclass, SubclassId, reinterpret_cast<DWORD_PTR>(this));
}

MsaaWindow::~MsaaWindow() {
    RemoveWindowSubclass(state_->window, Subclass, SubclassId);
    if (object_) {
        // A client that still holds the object finds it disconnected.
        state_->window = nullptr;
        CoDisconnectObject(object_, 0);
        object_->Release();
    }
}

void MsaaWindow::Take(const AccessibleWindow& window) {
    state_->form = Offered(window);
    state_->scale = window.scale;
    state_->focusedItem = window.focused;
}

void MsaaWindow::Describe(const AccessibleWindow& window) {
    const TAccessibleForm before = std::exchange(state_->form, Offered(window));
    const int focusBefore = std::exchange(state_->focusedItem, window.focused);
    state_->scale = window.scale;
    if (before != state_->form) {
        for (const WinEventNote& note : ChangesBetween(before, state_->form))
            Notify(note.event, note.child);
        // The trip count, a loss, the win: read out by NVDA as live regions.
        const auto& items = state_->form.items;
        for (const std::string& text : NewAnnouncements(before, state_->form))
            for (std::size_t i = 0; i < items.size(); ++i)
                if (items[i].announced && items[i].text == text)
                    Notify(EVENT_OBJECT_LIVEREGIONCHANGED, static_cast<LONG>(i + 1));
    }
    if (window.active && FocusMoved(before, focusBefore, *state_)) NotifyFocus();
}

void MsaaWindow::Notify(DWORD event, LONG child) const {
    NotifyWinEvent(event, state_->window, OBJID_CLIENT, child);
}

void MsaaWindow::NotifyFocus() const {
    Notify(EVENT_OBJECT_FOCUS, state_->focusedItem + 1);
}

LRESULT MsaaWindow::AnswerClientRequest(WPARAM w) {
    if (!object_) {
        firstRequest_();
        object_ = NewClientAccessible(state_);
    }
    return LresultFromObject(IidAccessible, w, object_);
}

LRESULT CALLBACK MsaaWindow::Subclass(HWND window, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                      DWORD_PTR self) {
    auto* me = reinterpret_cast<MsaaWindow*>(self);
    // The object id travels in the low 32 bits; a 64-bit lParam may carry a
    // sign-extended or a zero-extended copy of it.
    if (message == WM_GETOBJECT && static_cast<LONG>(l) == OBJID_CLIENT)
        return me->AnswerClientRequest(w);
    return DefSubclassProc(window, message, w, l);
}
