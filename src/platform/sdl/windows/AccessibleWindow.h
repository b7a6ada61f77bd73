// One window's side of MSAA: the window subclassed so that it answers
// WM_GETOBJECT for its client area with the object of ClientAccessible.h, and
// the WinEvents that keep screen readers up to date as its description
// changes. Until some client has asked a window of the program for its
// client object, nothing is worked out and nothing is sent.
#pragma once
#include "platform/sdl/windows/ClientAccessible.h"

#include <functional>
#include <memory>

class AccessibleWindow {
  public:
    // `click` hands a click at a window point to the game's thread.
    AccessibleWindow(HWND window, std::function<void(TPoint)> click);
    ~AccessibleWindow();
    AccessibleWindow(const AccessibleWindow&) = delete;
    AccessibleWindow& operator=(const AccessibleWindow&) = delete;

    // What the window shows now; `focusedItem` is the index of the push
    // button that holds the keyboard, or -1.
    void Describe(TAccessibleForm form, int focusedItem);
    // Reads out the announced text `text`, wherever it stands in the window.
    void Announce(const std::string& text);

  private:
    static LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                     DWORD_PTR self);
    LRESULT AnswerClientRequest(WPARAM w);
    void Notify(DWORD event, LONG child) const;
    void NotifyFocus() const;

    std::shared_ptr<ClientState> state_;
    // Made when a client first asks for it; it may outlive the window in the
    // client's hands, answering then that it is disconnected.
    IAccessible* object_ = nullptr;
};
