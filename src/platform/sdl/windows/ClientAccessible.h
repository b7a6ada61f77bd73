// The MSAA object of one window's client area: the window's elements as its
// children, answered from the last description the game gave, on the game's
// own thread (COM's single-threaded apartment delivers each call there).
#pragma once
#include "platform/toolkit/Accessibility.h"

#include <windows.h>

#include <oleacc.h>

#include <functional>
#include <memory>

// What one window's accessible object answers from. The bridge changes it
// between the game's steps; the object only reads it.
struct ClientState {
    // Null once the window is gone: every call then fails as disconnected.
    HWND window = nullptr;
    TAccessibleForm form;
    // Device pixels a window pixel, each way.
    int scale = 1;
    // The index in form.items of the push button that holds the keyboard, or -1.
    int focusedItem = -1;
    // Hands a press of item `index`, a button at window point `clickAt`, to
    // the game's thread.
    std::function<void(int index, TPoint clickAt)> click;
};

// IAccessible's interface id, written out here: the one in mingw-w64's
// import library resolves to a jump thunk rather than to the GUID.
extern const GUID IidAccessible;

// A new object (one reference held by the caller) answering from `state`.
IAccessible* NewClientAccessible(std::shared_ptr<const ClientState> state);

// The UTF-16 of a text in the game's Windows-1252 bytes, as a BSTR the caller
// frees (or nullptr where memory runs out).
BSTR BstrFromWindows1252(const std::string& text);
