// The client area's IAccessible. Its children are simple elements (child ids
// 1 to n, in the description's order, which is the order a reader goes in), so
// a client asks this one object about each of them; none is an object of its
// own. Every answer is read from the shared state, which the bridge keeps true
// between the game's steps.
#include "platform/sdl/windows/ClientAccessible.h"

#include "platform/drawing/Windows1252.h"

#include <oleacc.h>

#include <atomic>
#include <utility>

// Screen readers' questions about a client area are answered from one ClientState, which this code
// only reads. The methods that take a child id and depend on it pass it to Find, which yields an
// item, null for the client area itself, or an error. They clear their results before that call,
// so a failure leaves nothing stale. ScreenRect turns window pixels into screen pixels and ChildAt
// goes the other way, both by the state's scale, while a press leaves through the state's click
// function.
const GUID IidAccessible = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

namespace {

const GUID IidUnknown = {0x00000000, 0x0000, 0x0000, {0xc0, 0, 0, 0, 0, 0, 0, 0x46}};
const GUID IidDispatch = {0x00020400, 0x0000, 0x0000, {0xc0, 0, 0, 0, 0, 0, 0, 0x46}};

// What a push button does, in the game's language.
constexpr wchar_t PressAction[] = L"Appuyer";

// Text leaves the switch for the last return, so a value outside the enumeration would also be
// told as static text.
LONG RoleOf(TAccessibleRole role) {
    switch (role) {
    case TAccessibleRole::Button:
        return ROLE_SYSTEM_PUSHBUTTON;
    case TAccessibleRole::Picture:
        return ROLE_SYSTEM_GRAPHIC;
    case TAccessibleRole::Text:
        break;
    }
    return ROLE_SYSTEM_STATICTEXT;
}

// VariantInit frees nothing, so `v` must not own a string or an object when it comes in. Clients
// go by `vt` to know which member to read.
void SetLong(VARIANT* v, LONG value) {
    VariantInit(v);
    v->vt = VT_I4;
    v->lVal = value;
}

// Lives by its reference count and must be made with new, because Release deletes it. IAccessible
// has no virtual destructor; the deletion is sound because it goes through this final class.
class ClientAccessible final : public IAccessible {
  public:
    explicit ClientAccessible(std::shared_ptr<const ClientState> state)
        : state_(std::move(state)) {}

    // IUnknown.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all
        // three ids. COM also needs the same pointer for every request for IUnknown, which is how
        // clients compare objects.
        if (IsEqualGUID(iid, IidUnknown) || IsEqualGUID(iid, IidDispatch) ||
            IsEqualGUID(iid, IidAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because references_ is gone once the object is deleted, and
        // because a second read could see another thread's change.
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

    // IDispatch: clients of MSAA call the interface's methods directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // IAccessible.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return Nothing(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        return Nothing(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return Nothing(child, help);
    }
    // Either pointer may be null, and the child id is not checked: the answer is the same for any
    // id.
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) override {
        if (file) *file = nullptr;
        if (topic) *topic = 0;
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
        return Nothing(child, keys);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        if (!selection) return E_POINTER;
        // An empty variant with S_FALSE says that nothing is selected.
        VariantInit(selection);
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(LONG, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

  private:
    // The item a child id names (nullptr for the client area itself), or an
    // error: the window gone or an id out of range.
    HRESULT Find(const VARIANT& child, const TAccessibleItem** item) const;
    // The answer for a text property that no element has: S_FALSE with a null string for a valid
    // id, Find's error for any other.
    HRESULT Nothing(const VARIANT& child, BSTR* text) const;
    // The item's rectangle, or the client area's, in screen pixels.
    RECT ScreenRect(const TAccessibleItem* item) const;
    // Rule out a null window before calling this: GetFocus gives null when no window of the
    // calling thread has the keyboard, and two nulls would compare equal.
    bool WindowHasKeyboard() const { return GetFocus() == state_->window; }
    // The child id of the item at screen point (x, y): 0 for the client area
    // itself, -1 outside it.
    LONG ChildAt(LONG x, LONG y) const;

    std::atomic<ULONG> references_{1};
    // Shared, because a client may hold this object after the window's side is destroyed; the null
    // window set there is then seen here.
    std::shared_ptr<const ClientState> state_;
};

// S_OK with a null item means the client area, so callers test both. With three items, ids 1 to 3
// give indices 0 to 2, and 4 or -1 gives E_INVALIDARG. The pointer leads into form.items and must
// not be kept past the call, since the next description replaces them.
HRESULT ClientAccessible::Find(const VARIANT& child, const TAccessibleItem** item) const {
    *item = nullptr;
    if (!state_->window) return CO_E_OBJNOTCONNECTED;
    if (child.vt != VT_I4) return E_INVALIDARG;
    if (child.lVal == CHILDID_SELF) return S_OK;
    const auto& items = state_->form.items;
    if (child.lVal < 1 || static_cast<std::size_t>(child.lVal) > items.size()) return E_INVALIDARG;
    *item = &items[static_cast<std::size_t>(child.lVal) - 1];
    return S_OK;
}

HRESULT ClientAccessible::Nothing(const VARIANT& child, BSTR* text) const {
    if (!text) return E_POINTER;
    *text = nullptr;
    const TAccessibleItem* item;
    const HRESULT found = Find(child, &item);
    return FAILED(found) ? found : S_FALSE;
}

// On success the client owns the reference it receives; a failure of the system call is passed on
// as it is.
HRESULT ClientAccessible::get_accParent(IDispatch** parent) {
    if (!parent) return E_POINTER;
    *parent = nullptr;
    if (!state_->window) return CO_E_OBJNOTCONNECTED;
    // The window's own object (its frame, title bar and this client area).
    return AccessibleObjectFromWindow(state_->window, static_cast<DWORD>(OBJID_WINDOW), IidDispatch,
                                      reinterpret_cast<void**>(parent));
}

HRESULT ClientAccessible::get_accChildCount(LONG* count) {
    if (!count) return E_POINTER;
    if (!state_->window) return CO_E_OBJNOTCONNECTED;
    *count = static_cast<LONG>(state_->form.items.size());
    return S_OK;
}

HRESULT ClientAccessible::get_accChild(VARIANT child, IDispatch** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    const TAccessibleItem* item;
    const HRESULT found = Find(child, &item);
    if (FAILED(found)) return found;
    if (!item) {
        // The client releases the pointer it gets, so handing out this object must count as one
        // more reference.
        AddRef();
        *object = this;
        return S_OK;
    }
    // A simple element: the client asks this object about it by its id.
    return S_FALSE;
}

HRESULT ClientAccessible::get_accName(VARIANT child, BSTR* name) {
    if (!name) return E_POINTER;
    *name = nullptr;
    const TAccessibleItem* item;
    const HRESULT found = Find(child, &item);
    if (FAILED(found)) return found;
    *name = BstrFromWindows1252(item ? item->text : state_->form.title);
    // An empty text still gives a BSTR that is not null, so null here can only mean that memory
    // ran out.
    return *name ? S_OK : E_OUTOFMEMORY;
}

HRESULT ClientAccessible::get_accRole(VARIANT child, VARIANT* role) {
    if (!role) return E_POINTER;
    VariantInit(role);
    const TAccessibleItem* item;
    const HRESULT found = Find(child, &item);
    if (FAILED(found)) return found;
    SetLong(role, item ? RoleOf(item->role) : ROLE_SYSTEM_CLIENT);
    return S_OK;
}

HRESULT ClientAccessible::get_accState(VARIANT child, VARIANT* state) {
    if (!state) return E_POINTER;
    VariantInit(state);
    const TAccessibleItem* item;
    const HRESULT found = Find(child, &item);
    if (FAILED(found)) return found;
    // Holds for the client area and the buttons; texts and pictures replace it below.
    LONG bits = STATE_SYSTEM_FOCUSABLE;
    const bool keyboard = WindowHasKeyboard();
    if (!item) {
        // The client area has the focus only when no button has it, so the two are not both
        // reported as focused.
        if (keyboard && state_->focusedItem < 0) bits |= STATE_SYSTEM_FOCUSED;
    } else if (item->role != TAccessibleRole::Button) {
        bits = STATE_SYSTEM_READONLY;
    } else if (keyboard && item - state_->form.items.data() == state_->focusedItem) {
        // `item` points into form.items, so the subtraction gives its index: child id 3 is focused
        // when focusedItem is 2.
        bits |= STATE_SYSTEM_FOCUSED;
    }
    SetLong(state, bits);
    return S_OK;
}

HRESULT ClientAccessible::get_accFocus(VARIANT* focus) {
    if (!focus) return E_POINTER;
    VariantInit(focus);
    if (!state_->window) return CO_E_OBJNOTCONNECTED;
    if (!WindowHasKeyboard()) return S_FALSE;
    // An index becomes a child id: 2 gives 3, and -1 gives 0, which is CHILDID_SELF, the client
    // area.
    SetLong(focus, state_->focusedItem + 1);
    return S_OK;
}

HRESULT ClientAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    if (!action) return E_POINTER;
    *action = nullptr;
    const TAccessibleItem* item;
    const HRESULT found = Find(child, &item);
    if (FAILED(found)) return found;
    // The same test as in accDoDefaultAction, so an action is named just where one can be done.
    if (!item || item->role != TAccessibleRole::Button) return S_FALSE;
    *action = SysAllocString(PressAction);
    return *action ? S_OK : E_OUTOFMEMORY;
}

RECT ClientAccessible::ScreenRect(const TAccessibleItem* item) const {
    RECT r{};
    if (item) {
        // Items are in window pixels and need the scale; the client rectangle below is already in
        // device pixels. At scale 2, an item from 10 to 30 across spans 20 to 60, and with the
        // client area at 100 on the screen it ends up at 120 to 160.
        const int s = state_->scale;
        r = {item->bounds.left * s, item->bounds.top * s, item->bounds.Right() * s,
             item->bounds.Bottom() * s};
    } else {
        GetClientRect(state_->window, &r);
    }
    // The rectangle is passed as two points, its top left and bottom right corners.
    MapWindowPoints(state_->window, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

HRESULT ClientAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                      VARIANT child) {
    if (!left || !top || !width || !height) return E_POINTER;
    *left = *top = *width = *height = 0;
    const TAccessibleItem* item;
    const HRESULT found = Find(child, &item);
    if (FAILED(found)) return found;
    const RECT r = ScreenRect(item);
    *left = r.left;
    *top = r.top;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    return S_OK;
}

HRESULT ClientAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
    if (!end) return E_POINTER;
    VariantInit(end);
    const TAccessibleItem* item;
    const HRESULT found = Find(start, &item);
    if (FAILED(found)) return found;
    const LONG count = static_cast<LONG>(state_->form.items.size());
    // 0 stands for no move, as for a sibling of the client area.
    LONG to = 0;
    if (!item && direction == NAVDIR_FIRSTCHILD)
        to = 1;
    else if (!item && direction == NAVDIR_LASTCHILD)
        to = count;
    else if (item && (direction == NAVDIR_NEXT || direction == NAVDIR_DOWN))
        to = start.lVal + 1;
    else if (item && (direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP))
        to = start.lVal - 1;
    // Stops both ends and an empty window. With three items, next from 3 gives 4 and previous from
    // 1 gives 0, both S_FALSE; with none, the first child would be 1, above the count of 0.
    if (to < 1 || to > count) return S_FALSE;
    SetLong(end, to);
    return S_OK;
}

LONG ClientAccessible::ChildAt(LONG x, LONG y) const {
    POINT p{x, y};
    ScreenToClient(state_->window, &p);
    RECT client{};
    GetClientRect(state_->window, &client);
    // Must come before the division, which rounds towards zero: at scale 2 a point at -1 would
    // become 0 and seem to be inside.
    if (!PtInRect(&client, p)) return -1;
    const int s = state_->scale;
    const int wx = p.x / s, wy = p.y / s;
    // Where elements overlap, the button that a click there reaches wins,
    // then any button, then the element made last (drawn on top).
    const auto& items = state_->form.items;
    LONG best = 0, bestRank = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TAccessibleItem& item = items[i];
        if (!item.bounds.Contains(wx, wy)) continue;
        const bool button = item.role == TAccessibleRole::Button;
        const LONG rank = button && item.clickAt == TPoint{wx, wy} ? 3 : button ? 2 : 1;
        // Equal ranks go to the later item. A text at index 0 and a picture at index 4 both rank
        // 1, giving id 5; a button at index 1 ranks 2 and keeps its id 2 against that picture.
        if (rank >= bestRank) best = static_cast<LONG>(i + 1), bestRank = rank;
    }
    return best;
}

HRESULT ClientAccessible::accHitTest(LONG x, LONG y, VARIANT* child) {
    if (!child) return E_POINTER;
    VariantInit(child);
    if (!state_->window) return CO_E_OBJNOTCONNECTED;
    const LONG at = ChildAt(x, y);
    // A point outside leaves the variant empty, while 0 is a real answer, the client area.
    if (at < 0) return S_FALSE;
    SetLong(child, at);
    return S_OK;
}

HRESULT ClientAccessible::accDoDefaultAction(VARIANT child) {
    const TAccessibleItem* item;
    const HRESULT found = Find(child, &item);
    if (FAILED(found)) return found;
    if (!item || item->role != TAccessibleRole::Button) return DISP_E_MEMBERNOTFOUND;
    // The click runs later, on the game's own turn: this call may come in
    // the middle of SDL's wait for events.
    if (state_->click) state_->click(child.lVal - 1, item->clickAt);
    // S_OK does not mean that the button has acted yet.
    return S_OK;
}

} // namespace

IAccessible* NewClientAccessible(std::shared_ptr<const ClientState> state) {
    return new ClientAccessible(std::move(state));
}

BSTR BstrFromWindows1252(const std::string& text) {
    // Every Windows-1252 byte stands for one code point of the first plane:
    // one UTF-16 unit each.
    BSTR out = SysAllocStringLen(nullptr, static_cast<UINT>(text.size()));
    if (!out) return nullptr;
    // The new string's contents are not set, so every unit must be written; SysAllocStringLen adds
    // the final null itself. The cast to unsigned char keeps bytes from 128 up positive where char
    // is signed: 0xE9 is passed as 233, not -23.
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = static_cast<wchar_t>(CodePointOfWindows1252(static_cast<unsigned char>(text[i])));
    return out;
}
