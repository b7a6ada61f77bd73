// A screen reader's view of the Windows program, through MSAA as NVDA reads
// it: the client area of the window with a given title, its children's names,
// roles, states and screen rectangles, and presses of push buttons by name
// through accDoDefaultAction alone. Run beside the program, under Wine in
// the same prefix.
//
//   msaa_client TITLE list            prints "window L T W H" (the client area
//                                     as the window manager has it), "client
//                                     L T W H" (as MSAA says), "focus ID",
//                                     then "ROLE L T W H FOCUSED|- NAME" for
//                                     each child, in UTF-8
//   msaa_client TITLE press NAME X Y...
//                                     for each name in turn, waits for a push
//                                     button of that name, checks that the
//                                     hit test at client point (X, Y) finds
//                                     it, and presses it; then prints "live
//                                     NAME" for each live-region change the
//                                     program announced meanwhile
// Names and titles are read as UTF-16 from the command line, whatever the
// code page. Exit code 0 when every step worked, 1 with a reason otherwise.
#include <windows.h>

#include <oleacc.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

namespace {

// Written out: the one in mingw-w64's import library is a jump thunk.
const GUID IidAccessible = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

std::string Utf8(const std::wstring& text) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                        nullptr, nullptr);
    return out;
}

// Says why the client gives up, about the element or window `name` if given.
[[noreturn]] void Fail(const char* why, const std::wstring& name = {}) {
    if (name.empty())
        std::fprintf(stderr, "msaa_client: %s\n", why);
    else
        std::fprintf(stderr, "msaa_client: %s: \"%s\"\n", why, Utf8(name).c_str());
    std::exit(1);
}

VARIANT Child(LONG id) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

struct Item {
    LONG id = 0;
    LONG role = 0;
    LONG state = 0;
    RECT place{};
    std::wstring name;
};

std::wstring NameOf(IAccessible* object, LONG id) {
    BSTR name = nullptr;
    if (FAILED(object->get_accName(Child(id), &name)) || !name) return L"";
    std::wstring out(name, SysStringLen(name));
    SysFreeString(name);
    return out;
}

Item Describe(IAccessible* object, LONG id) {
    Item item;
    item.id = id;
    item.name = NameOf(object, id);
    VARIANT v;
    if (SUCCEEDED(object->get_accRole(Child(id), &v)) && v.vt == VT_I4) item.role = v.lVal;
    if (SUCCEEDED(object->get_accState(Child(id), &v)) && v.vt == VT_I4) item.state = v.lVal;
    LONG l = 0, t = 0, w = 0, h = 0;
    if (SUCCEEDED(object->accLocation(&l, &t, &w, &h, Child(id)))) item.place = {l, t, w, h};
    return item;
}

// The client area's children, read as a screen reader reads them: through
// AccessibleChildren, each a simple element of the client object.
std::vector<Item> Children(IAccessible* client) {
    LONG count = 0;
    if (FAILED(client->get_accChildCount(&count))) Fail("the client area has no child count");
    std::vector<VARIANT> ids(static_cast<std::size_t>(count));
    LONG got = 0;
    if (count > 0 && FAILED(AccessibleChildren(client, 0, count, ids.data(), &got)))
        Fail("AccessibleChildren failed");
    std::vector<Item> items;
    for (LONG i = 0; i < got; ++i) {
        if (ids[i].vt != VT_I4) Fail("a child is an object, not a simple element");
        items.push_back(Describe(client, ids[i].lVal));
    }
    return items;
}

const char* RoleName(LONG role) {
    switch (role) {
    case ROLE_SYSTEM_PUSHBUTTON:
        return "pushbutton";
    case ROLE_SYSTEM_GRAPHIC:
        return "graphic";
    case ROLE_SYSTEM_STATICTEXT:
        return "statictext";
    case ROLE_SYSTEM_CLIENT:
        return "client";
    default:
        return "other";
    }
}

void PrintRect(const char* what, const RECT& r) {
    std::printf("%s %ld %ld %ld %ld\n", what, r.left, r.top, r.right, r.bottom);
}

int List(HWND window, IAccessible* client) {
    RECT area;
    GetClientRect(window, &area);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
    PrintRect("window", {area.left, area.top, area.right - area.left, area.bottom - area.top});
    PrintRect("client", Describe(client, CHILDID_SELF).place);
    VARIANT focus;
    const bool focused = SUCCEEDED(client->get_accFocus(&focus)) && focus.vt == VT_I4;
    std::printf("focus %ld\n", focused ? focus.lVal : -1L);
    for (const Item& item : Children(client)) {
        const bool hasKeyboard = (item.state & STATE_SYSTEM_FOCUSED) != 0;
        std::printf("%s %ld %ld %ld %ld %s %s\n", RoleName(item.role), item.place.left,
                    item.place.top, item.place.right, item.place.bottom,
                    hasKeyboard ? "focused" : "-", Utf8(item.name).c_str());
    }
    return 0;
}

// The names of the children that the program said were live-region changes
// (EVENT_OBJECT_LIVEREGIONCHANGED), as they were when the event came.
std::vector<std::wstring> liveNames;
IAccessible* liveClient = nullptr;

void CALLBACK LiveRegionChanged(HWINEVENTHOOK, DWORD, HWND, LONG object, LONG child, DWORD, DWORD) {
    if (object == OBJID_CLIENT && liveClient) liveNames.push_back(NameOf(liveClient, child));
}

// Waits `ms` milliseconds, taking the events that come meanwhile.
void Wait(DWORD ms) {
    const DWORD end = GetTickCount() + ms;
    for (DWORD now = GetTickCount(); now < end; now = GetTickCount()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, end - now, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
}

// The id of the push button named `name`, waiting up to ten seconds for the
// game to show it (the last press may not have been played yet).
LONG WaitForButton(IAccessible* client, const std::wstring& name) {
    for (int tries = 0; tries < 100; ++tries) {
        for (const Item& item : Children(client))
            if (item.role == ROLE_SYSTEM_PUSHBUTTON && item.name == name) return item.id;
        Wait(100);
    }
    Fail("no push button named so", name);
}

// What a reader would say of the client area now: each child's role and name.
std::vector<std::pair<LONG, std::wstring>> Spoken(IAccessible* client) {
    std::vector<std::pair<LONG, std::wstring>> out;
    for (const Item& item : Children(client))
        out.emplace_back(item.role, item.name);
    return out;
}

void Press(HWND window, IAccessible* client, const std::wstring& name, POINT at) {
    const LONG id = WaitForButton(client, name);
    ClientToScreen(window, &at);
    VARIANT hit;
    if (FAILED(client->accHitTest(at.x, at.y, &hit)) || hit.vt != VT_I4 || hit.lVal != id)
        Fail("the hit test at the centre finds another child than", name);
    const auto before = Spoken(client);
    if (FAILED(client->accDoDefaultAction(Child(id)))) Fail("could not press", name);
    // Every press of the game changes what it shows; the next name may be
    // the one just pressed at its new place, so the change is waited for.
    for (int tries = 0; tries < 100 && Spoken(client) == before; ++tries)
        Wait(50);
}

int PressAll(HWND window, IAccessible* client, int argc, wchar_t** argv) {
    if ((argc - 3) % 3 != 0) Fail("press takes NAME X Y triples");
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    liveClient = client;
    HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                        LiveRegionChanged, process, 0, WINEVENT_OUTOFCONTEXT);
    for (int i = 3; i + 2 < argc; i += 3)
        Press(window, client, argv[i],
              {std::wcstol(argv[i + 1], nullptr, 10), std::wcstol(argv[i + 2], nullptr, 10)});
    // The last press's events may still be on their way.
    Wait(500);
    if (hook) UnhookWinEvent(hook);
    for (const std::wstring& name : liveNames)
        std::printf("live %s\n", Utf8(name).c_str());
    return 0;
}

} // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc < 3) Fail("usage: msaa_client TITLE list | TITLE press NAME X Y...");
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    HWND window = FindWindowW(nullptr, argv[1]);
    if (!window) Fail("no window titled", argv[1]);
    IAccessible* client = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IidAccessible,
                                          reinterpret_cast<void**>(&client))) ||
        !client)
        Fail("the window has no accessible client area");
    const std::wstring command = argv[2];
    const int code = command == L"list"    ? List(window, client)
                     : command == L"press" ? PressAll(window, client, argc, argv)
                                           : (Fail("unknown command"), 1);
    client->Release();
    CoUninitialize();
    return code;
}
