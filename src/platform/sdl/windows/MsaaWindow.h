// One window's side of MSAA: the window subclassed so that it answers
// WM_GETOBJECT for its client area with the object of ClientAccessible.h, and
// the WinEvents that keep screen readers up to date as its description
// changes from one step to the next.
#pragma once
#include "platform/sdl/AccessibilityBridge.h"
#include "platform/sdl/windows/ClientAccessible.h"

#include <functional>
#include <memory>

class MsaaWindow {
  public:
    // `click` hands a press of item `index`, a button at `clickAt`, to the
    // game's thread; `firstRequest` is called when a client asks for the
    // client area's object, before it is answered, so that the bridge can
    // start listening and give every window its description (Take).
    MsaaWindow(HWND window, std::function<void(int index, TPoint clickAt)> click,
               std::function<void()> firstRequest);
    ~MsaaWindow();
    MsaaWindow(const MsaaWindow&) = delete;
    MsaaWindow& operator=(const MsaaWindow&) = delete;

    // The window as it stands when a client first comes: kept, with nothing
    // to tell.
    void Take(const AccessibleWindow& window);
    // The window after a step: kept, and what changed told to the clients.
    void Describe(const AccessibleWindow& window);

  private:
    static LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                     DWORD_PTR self);
    LRESULT AnswerClientRequest(WPARAM w);
    void Notify(DWORD event, LONG child) const;
    void NotifyFocus() const;

    std::shared_ptr<ClientState> state_;
    std::function<void()> firstRequest_;
    // Made when a client first asks for it; it may outlive the window in the
    // client's hands, answering then that it is disconnected.
    IAccessible* object_ = nullptr;
};
