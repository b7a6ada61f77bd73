// Each call is answered from the tree as it stands on the bridge's thread; a
// call on an object that has gone gets the defunct state or an error, never
// another object's answer. Texts and names are UTF-8, offsets of the Text
// interface count characters, and positions are screen pixels unless the
// client asks for the window's or the parent's.
#include "platform/sdl/x11/AtspiObjects.h"

#include "platform/sdl/x11/DBusWriter.h"

#include <cstring>
#include <string_view>
#include <vector>

namespace {

constexpr const char* AtspiInterface = "org.a11y.atspi.";
constexpr std::uint32_t LayerWidget = 3, LayerWindow = 7;
// The enum is unscoped so that its values compare directly with the raw number a client sends. A
// number outside the three matches neither test in ExtentsIn and is treated like Screen.
enum Coords : std::uint32_t { Screen = 0, Window = 1, Parent = 2 };

// One method call together with what is needed to answer it. It owns nothing: the views point into
// the message and the node lives in the tree, so a Call must not outlast the handling of its
// message. The bridge updates the tree on the same thread between dispatches, which keeps the node
// in place meanwhile.
struct Call {
    DBusMessage* message;
    const AtspiTree& tree;
    // Not const, unlike the tree, because a property Set stores the application's id here.
    AtspiPlace& place;
    const AtspiNode& node;
    std::string_view interface;
    std::string_view member;
};

bool IsWindow(const AtspiNode& n) {
    return n.role == atspi::RoleFrame || n.role == atspi::RoleDialog;
}
// InterfacesOf advertises the Text interface and Answer routes it by this same test, so a role
// added here gains both at once.
bool HasText(const AtspiNode& n) {
    return n.role == atspi::RoleLabel || n.role == atspi::RoleNotification;
}
bool HasComponent(const AtspiNode& n) {
    return n.role != atspi::RoleApplication;
}

// What is listed here has to agree with the conditions in Answer: an interface advertised but not
// routed there would have its calls answered with an unknown method error. The Properties
// interface is answered for every node without being listed.
std::vector<const char*> InterfacesOf(const AtspiNode& n) {
    std::vector<const char*> out = {"org.a11y.atspi.Accessible"};
    if (n.role == atspi::RoleApplication) out.push_back("org.a11y.atspi.Application");
    if (HasComponent(n)) out.push_back("org.a11y.atspi.Component");
    if (n.role == atspi::RolePushButton) out.push_back("org.a11y.atspi.Action");
    if (HasText(n)) out.push_back("org.a11y.atspi.Text");
    return out;
}

const char* RoleName(std::uint32_t role) {
    switch (role) {
    case atspi::RoleDialog:
        return "dialog";
    case atspi::RoleFrame:
        return "frame";
    case atspi::RoleImage:
        return "image";
    case atspi::RoleLabel:
        return "label";
    case atspi::RolePushButton:
        return "push button";
    case atspi::RoleNotification:
        return "notification";
    default:
        return "application";
    }
}

// A reference is a struct of bus name and object path. The signature is null because libdbus works
// out a struct's signature from what is appended to it.
void Ref(DBusWriter& w, const std::string& name, const std::string& path) {
    w.Open(DBUS_TYPE_STRUCT, nullptr, [&](DBusWriter& s) { s.String(name).Path(path); });
}
void Ref(DBusWriter& w, const AtspiPlace& place, int id) {
    Ref(w, place.busName, AtspiPath(id));
}
// Stands for "no object" where a reply must still carry a reference, as for a child index out of
// range or a point that hits nothing.
void NullRef(DBusWriter& w) {
    Ref(w, "", "/org/a11y/atspi/null");
}
// Only the application has a negative parent. Its parent is the desktop, which lives under another
// bus name, the one the bridge stored from the registry's answer to the embedding.
void ParentRef(DBusWriter& w, const Call& c) {
    if (c.node.parent < 0)
        Ref(w, c.place.desktopName, c.place.desktopPath);
    else
        Ref(w, c.place, c.node.parent);
}

// The 64 state bits travel as two 32-bit words, the low one first. A set holding only bit 33 is
// sent as 0, then 2.
void States(DBusWriter& w, std::uint64_t states) {
    w.Open(DBUS_TYPE_ARRAY, "u", [&](DBusWriter& a) {
        a.UInt(static_cast<std::uint32_t>(states)).UInt(static_cast<std::uint32_t>(states >> 32));
    });
}

// Byte offset of character `n` of UTF-8 `s` (its length past the end).
std::size_t ByteOfChar(const std::string& s, int n) {
    // Each pass steps over one lead byte, then over the continuation bytes (binary 10xxxxxx) that
    // follow it. For "é!", bytes C3 A9 21, n = 1 gives 2. A zero or negative n gives 0.
    std::size_t i = 0;
    for (int k = 0; i < s.size() && k < n; ++k)
        for (++i; i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; ++i) {
        }
    return i;
}
// Counts the bytes that are not continuation bytes, which is one per character in valid UTF-8:
// "été" has 5 bytes and 3 characters.
int CharCount(const std::string& s) {
    int n = 0;
    for (unsigned char ch : s)
        n += (ch & 0xC0) != 0x80 ? 1 : 0;
    return n;
}
// Characters from start up to but not including end. A negative or too large end means the end of
// the text, a negative start means 0, and an empty or reversed range gives an empty string. For
// "été" from 1 to -1, end becomes 3, the byte offsets are 2 and 5, and the result is "té".
std::string Chars(const std::string& s, int start, int end) {
    const int count = CharCount(s);
    if (end < 0 || end > count) end = count;
    if (start < 0) start = 0;
    if (start >= end) return {};
    const std::size_t from = ByteOfChar(s, start);
    return s.substr(from, ByteOfChar(s, end) - from);
}

// The extents of `n` in `coords`: the screen's, its window's or its parent's.
TRect ExtentsIn(const AtspiTree& tree, const AtspiNode& n, std::uint32_t coords) {
    // Stays null for screen coordinates, and also when the search below finds no window; both
    // cases return the screen extents unchanged.
    const AtspiNode* origin = nullptr;
    if (coords == Parent) origin = tree.Find(n.parent);
    // The walk starts at the node itself, so a window asked for its extents in window coordinates
    // is placed at 0,0. A label at 120,80 in a window at 100,50 comes out at 20,30.
    if (coords == Window)
        for (origin = &n; origin && !IsWindow(*origin); origin = tree.Find(origin->parent)) {
        }
    // The application is no origin to measure from, so a window directly under it keeps its screen
    // position even when the parent's coordinates are asked for.
    if (!origin || origin->role == atspi::RoleApplication) return n.extents;
    return n.extents.Offset(-origin->extents.left, -origin->extents.top);
}

DBusMessage* Reply(const Call& c) {
    return dbus_message_new_method_return(c.message);
}

// Builds a reply whose arguments are appended by fill, in the order it writes them. The caller
// owns the message and passes it up to AnswerAtspiCall, where Send releases it.
template <class F> DBusMessage* Reply(const Call& c, F&& fill) {
    DBusMessage* reply = Reply(c);
    DBusWriter w(reply);
    fill(w);
    return reply;
}

// Argument `n` of the call as a number, 0 where there is no such number.
int IntArg(const Call& c, int n) {
    DBusMessageIter it;
    if (!dbus_message_iter_init(c.message, &it)) return 0;
    for (int i = 0; i < n; ++i)
        if (!dbus_message_iter_next(&it)) return 0;
    const int type = dbus_message_iter_get_arg_type(&it);
    if (type == DBUS_TYPE_INT32) {
        dbus_int32_t v = 0;
        dbus_message_iter_get_basic(&it, &v);
        return v;
    }
    // Coordinate types are compared as unsigned numbers while offsets and indices are signed, so
    // both are accepted here; callers that want an unsigned value cast the result back.
    if (type == DBUS_TYPE_UINT32) {
        dbus_uint32_t v = 0;
        dbus_message_iter_get_basic(&it, &v);
        return static_cast<int>(v);
    }
    return 0;
}

bool Is(const Call& c, const char* member) {
    return c.member == member;
}

// Like the other method handlers, returns nullptr for a member it does not know, which
// AnswerAtspiCall turns into an unknown method error.
DBusMessage* AccessibleMethod(const Call& c) {
    const AtspiNode& n = c.node;
    if (Is(c, "GetChildAtIndex")) {
        const int i = IntArg(c, 0);
        return Reply(c, [&](DBusWriter& w) {
            if (i >= 0 && static_cast<std::size_t>(i) < n.children.size())
                Ref(w, c.place, n.children[static_cast<std::size_t>(i)]);
            else
                NullRef(w);
        });
    }
    if (Is(c, "GetChildren"))
        return Reply(c, [&](DBusWriter& w) {
            w.Open(DBUS_TYPE_ARRAY, "(so)", [&](DBusWriter& a) {
                for (int child : n.children)
                    Ref(a, c.place, child);
            });
        });
    // The application, which has no parent in the tree, gets -1.
    if (Is(c, "GetIndexInParent")) {
        int index = -1;
        if (const AtspiNode* p = c.tree.Find(n.parent))
            for (std::size_t i = 0; i < p->children.size(); ++i)
                if (p->children[i] == n.id) index = static_cast<int>(i);
        return Reply(c, [&](DBusWriter& w) { w.Int(index); });
    }
    // An empty array still has to declare its element type, since the signature is part of the
    // reply that the client checks.
    if (Is(c, "GetRelationSet"))
        return Reply(c, [](DBusWriter& w) { w.Open(DBUS_TYPE_ARRAY, "(ua(so))", [](auto&) {}); });
    if (Is(c, "GetRole")) return Reply(c, [&](DBusWriter& w) { w.UInt(n.role); });
    if (Is(c, "GetRoleName") || Is(c, "GetLocalizedRoleName"))
        return Reply(c, [&](DBusWriter& w) { w.String(RoleName(n.role)); });
    if (Is(c, "GetState")) return Reply(c, [&](DBusWriter& w) { States(w, n.states); });
    if (Is(c, "GetAttributes"))
        return Reply(c, [](DBusWriter& w) { w.Open(DBUS_TYPE_ARRAY, "{ss}", [](auto&) {}); });
    if (Is(c, "GetApplication")) return Reply(c, [&](DBusWriter& w) { Ref(w, c.place, 0); });
    if (Is(c, "GetInterfaces"))
        return Reply(c, [&](DBusWriter& w) {
            w.Open(DBUS_TYPE_ARRAY, "s", [&](DBusWriter& a) {
                for (const char* i : InterfacesOf(n))
                    a.String(i);
            });
        });
    return nullptr;
}

DBusMessage* ActionMethod(const Call& c) {
    if (Is(c, "GetName")) return Reply(c, [](DBusWriter& w) { w.String("click"); });
    if (Is(c, "GetLocalizedName")) return Reply(c, [](DBusWriter& w) { w.String("cliquer"); });
    if (Is(c, "GetDescription") || Is(c, "GetKeyBinding"))
        return Reply(c, [](DBusWriter& w) { w.String(""); });
    if (Is(c, "GetActions"))
        return Reply(c, [](DBusWriter& w) {
            w.Open(DBUS_TYPE_ARRAY, "(sss)", [](DBusWriter& a) {
                a.Open(DBUS_TYPE_STRUCT, nullptr,
                       [](DBusWriter& s) { s.String("click").String("").String(""); });
            });
        });
    // A button has a single action, so only index 0 is accepted. The click is posted with the
    // button's window, index and point rather than carried out here, so a true answer means that
    // it was posted, not that it has taken effect.
    if (Is(c, "DoAction")) {
        const bool done = IntArg(c, 0) == 0;
        if (done) PostAccessibleClick(c.node.window, c.node.index, c.node.clickAt);
        return Reply(c, [&](DBusWriter& w) { w.Bool(done); });
    }
    return nullptr;
}

// The topmost child of `n` at screen point `at`: the last drawn.
int ChildAt(const AtspiTree& tree, const AtspiNode& n, TPoint at) {
    // Children are in drawing order, so the search runs backwards and the first hit is the one on
    // top. Notifications are passed over, letting what lies beneath them be found, and the search
    // goes one level down only.
    for (auto it = n.children.rbegin(); it != n.children.rend(); ++it)
        if (const AtspiNode* child = tree.Find(*it))
            if (child->role != atspi::RoleNotification && child->extents.Contains(at.x, at.y))
                return child->id;
    return -1;
}

DBusMessage* ComponentMethod(const Call& c) {
    const AtspiNode& n = c.node;
    if (Is(c, "GetExtents") || Is(c, "GetPosition") || Is(c, "GetSize")) {
        // GetSize has no coordinate argument, and moving the origin changes only the position, so
        // it uses the screen's (0).
        const TRect r =
            ExtentsIn(c.tree, n, Is(c, "GetSize") ? 0u : static_cast<std::uint32_t>(IntArg(c, 0)));
        return Reply(c, [&](DBusWriter& w) {
            w.Open(DBUS_TYPE_STRUCT, nullptr, [&](DBusWriter& s) {
                if (!Is(c, "GetSize")) s.Int(r.left).Int(r.top);
                if (!Is(c, "GetPosition")) s.Int(r.width).Int(r.height);
            });
        });
    }
    if (Is(c, "Contains") || Is(c, "GetAccessibleAtPoint")) {
        // Despite its name, this is the node's own rectangle in the client's coordinates. The
        // difference between its screen position and this one converts the client's point to the
        // screen: for a node at 120,80 on the screen and 20,30 in its window, the window point
        // 25,35 becomes 125,85. In screen coordinates the two terms cancel out.
        const TRect origin = ExtentsIn(c.tree, n, static_cast<std::uint32_t>(IntArg(c, 2)));
        const TPoint at{IntArg(c, 0) + n.extents.left - origin.left,
                        IntArg(c, 1) + n.extents.top - origin.top};
        if (Is(c, "Contains"))
            return Reply(c, [&](DBusWriter& w) { w.Bool(n.extents.Contains(at.x, at.y)); });
        const int child = ChildAt(c.tree, n, at);
        return Reply(c, [&](DBusWriter& w) { child < 0 ? NullRef(w) : Ref(w, c.place, child); });
    }
    if (Is(c, "GetLayer"))
        return Reply(c, [&](DBusWriter& w) { w.UInt(IsWindow(n) ? LayerWindow : LayerWidget); });
    if (Is(c, "GetMDIZOrder")) return Reply(c, [](DBusWriter& w) { w.Int16(0); });
    if (Is(c, "GrabFocus")) return Reply(c, [](DBusWriter& w) { w.Bool(false); });
    if (Is(c, "GetAlpha")) return Reply(c, [](DBusWriter& w) { w.Double(1.0); });
    return nullptr;
}

// The offsets are reported exactly as given, not as Chars clips them, so callers must pass a range
// that lies within the text.
void TextRange(DBusWriter& w, const std::string& text, int start, int end) {
    w.String(Chars(text, start, end)).Int(start).Int(end);
}

DBusMessage* TextMethod(const Call& c) {
    // The node's name is its text. The CharacterCount property counts the same string in the same
    // way, so the two interfaces agree on offsets.
    const std::string& text = c.node.name;
    const int count = CharCount(text);
    if (Is(c, "GetText"))
        return Reply(c, [&](DBusWriter& w) { w.String(Chars(text, IntArg(c, 0), IntArg(c, 1))); });
    if (Is(c, "GetCharacterAtOffset")) {
        const std::string ch = Chars(text, IntArg(c, 0), IntArg(c, 0) + 1);
        const char32_t code = ch.empty() ? 0 : static_cast<unsigned char>(ch[0]);
        return Reply(c, [&](DBusWriter& w) { w.Int(static_cast<int>(code)); });
    }
    // Every granularity's unit is the whole text: a label is one line.
    if (Is(c, "GetStringAtOffset") || Is(c, "GetTextAtOffset"))
        return Reply(c, [&](DBusWriter& w) {
            if (Is(c, "GetStringAtOffset"))
                w.Open(DBUS_TYPE_STRUCT, nullptr,
                       [&](DBusWriter& s) { TextRange(s, text, 0, count); });
            else
                TextRange(w, text, 0, count);
        });
    // The whole text is the only unit, so there is nothing before or after it: both answers are
    // empty, at 0 to 0.
    if (Is(c, "GetTextBeforeOffset") || Is(c, "GetTextAfterOffset"))
        return Reply(c, [&](DBusWriter& w) { TextRange(w, text, 0, 0); });
    if (Is(c, "GetCharacterExtents") || Is(c, "GetRangeExtents")) {
        // The coordinate type follows one offset in GetCharacterExtents (argument 1) and a start
        // and an end in GetRangeExtents (argument 2). The offsets are not read: whatever the
        // character or range, the answer is the whole node's rectangle.
        const TRect r =
            ExtentsIn(c.tree, c.node,
                      static_cast<std::uint32_t>(IntArg(c, Is(c, "GetRangeExtents") ? 2 : 1)));
        return Reply(c,
                     [&](DBusWriter& w) { w.Int(r.left).Int(r.top).Int(r.width).Int(r.height); });
    }
    if (Is(c, "GetOffsetAtPoint") || Is(c, "GetNSelections"))
        return Reply(c, [](DBusWriter& w) { w.Int(0); });
    if (Is(c, "GetSelection")) return Reply(c, [](DBusWriter& w) { w.Int(0).Int(0); });
    if (Is(c, "GetAttributes") || Is(c, "GetAttributeRun"))
        return Reply(c, [&](DBusWriter& w) {
            // There are no attributes, so a single run covers the text from 0 to its full length.
            w.Open(DBUS_TYPE_ARRAY, "{ss}", [](auto&) {}).Int(0).Int(count);
        });
    if (Is(c, "GetDefaultAttributes") || Is(c, "GetDefaultAttributeSet"))
        return Reply(c, [](DBusWriter& w) { w.Open(DBUS_TYPE_ARRAY, "{ss}", [](auto&) {}); });
    if (Is(c, "SetCaretOffset")) return Reply(c, [](DBusWriter& w) { w.Bool(false); });
    return nullptr;
}

// Appends property `name` of `interface` as a variant; false for one we do
// not have.
bool Property(DBusWriter& w, const Call& c, std::string_view interface, std::string_view name) {
    const AtspiNode& n = c.node;
    // Both helpers return true so that a branch can append its value and report success in one
    // statement. The signature passed to Open must match the one value written inside the variant.
    auto text = [&](const std::string& s) {
        w.Open(DBUS_TYPE_VARIANT, "s", [&](DBusWriter& v) { v.String(s); });
        return true;
    };
    auto number = [&](int i) {
        w.Open(DBUS_TYPE_VARIANT, "i", [&](DBusWriter& v) { v.Int(i); });
        return true;
    };
    if (interface == "org.a11y.atspi.Accessible") {
        if (name == "Name") return text(n.name);
        if (name == "Description" || name == "AccessibleId" || name == "HelpText") return text("");
        if (name == "Locale") return text("fr_FR.UTF-8");
        if (name == "ChildCount") return number(static_cast<int>(n.children.size()));
        if (name == "Parent") {
            w.Open(DBUS_TYPE_VARIANT, "(so)", [&](DBusWriter& v) { ParentRef(v, c); });
            return true;
        }
    }
    if (interface == "org.a11y.atspi.Application") {
        if (name == "ToolkitName") return text("Passerive");
        if (name == "Version") return text("1");
        if (name == "AtspiVersion") return text("2.1");
        // The number last stored by a Set on the application.
        if (name == "Id") return number(c.place.applicationId);
    }
    if (interface == "org.a11y.atspi.Action" && name == "NActions") return number(1);
    if (interface == "org.a11y.atspi.Text") {
        if (name == "CharacterCount") return number(CharCount(n.name));
        if (name == "CaretOffset") return number(0);
    }
    // Nothing has been written to w when this is reached. Both callers rely on that: Get drops its
    // unused reply, and GetAll puts another value in the same place.
    return false;
}

// GetAll can only report names listed here, so a property added to Property must be added to this
// list too. The names of all the interfaces are mixed; Property sorts out which belong to the one
// asked for.
constexpr std::string_view AllProperties[] = {
    "Name",         "Description",    "Parent",      "ChildCount", "Locale",
    "AccessibleId", "ToolkitName",    "Version",     "Id",         "AtspiVersion",
    "NActions",     "CharacterCount", "CaretOffset", "HelpText"};

DBusMessage* PropertiesMethod(const Call& c) {
    const char* interface = "";
    const char* name = "";
    // Arguments of the wrong type make dbus_message_get_args fail; the call then matches no later
    // branch and ends as an unknown method. The strings read here belong to the message and must
    // not be freed.
    if (Is(c, "Get") && dbus_message_get_args(c.message, nullptr, DBUS_TYPE_STRING, &interface,
                                              DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID)) {
        DBusMessage* reply = Reply(c);
        DBusWriter w(reply);
        if (Property(w, c, interface, name)) return reply;
        // The reply was created before it was known whether the property exists. It will not be
        // sent, so it has to be released here before the error takes its place.
        dbus_message_unref(reply);
        return dbus_message_new_error(c.message, DBUS_ERROR_UNKNOWN_PROPERTY, name);
    }
    if (Is(c, "GetAll") &&
        dbus_message_get_args(c.message, nullptr, DBUS_TYPE_STRING, &interface, DBUS_TYPE_INVALID))
        return Reply(c, [&](DBusWriter& w) {
            w.Open(DBUS_TYPE_ARRAY, "{sv}", [&](DBusWriter& a) {
                for (std::string_view p : AllProperties)
                    a.Open(DBUS_TYPE_DICT_ENTRY, nullptr, [&](DBusWriter& e) {
                        e.String(std::string(p));
                        // The key is already written and a dictionary entry must hold a value as
                        // well, so a name that the interface does not have gets an empty string.
                        if (!Property(e, c, interface, p))
                            e.Open(DBUS_TYPE_VARIANT, "s", [](DBusWriter& v) { v.String(""); });
                    });
            });
        });
    if (Is(c, "Set")) {
        // The registry gives the application its id.
        DBusMessageIter it, value;
        // The value is the third argument, after the interface and the property name, hence the
        // two steps forward. Its type is checked before it is read because libdbus writes the
        // value straight into the integer.
        if (dbus_message_iter_init(c.message, &it) && dbus_message_iter_next(&it) &&
            dbus_message_iter_next(&it) &&
            dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_VARIANT) {
            dbus_message_iter_recurse(&it, &value);
            if (dbus_message_iter_get_arg_type(&value) == DBUS_TYPE_INT32 && c.node.id == 0)
                dbus_message_iter_get_basic(&value, &c.place.applicationId);
        }
        return Reply(c);
    }
    return nullptr;
}

// Routes the call by interface. The conditions on the node repeat those of InterfacesOf, so that a
// call on an interface the node does not offer yields nullptr and becomes an error, not a made-up
// answer.
DBusMessage* Answer(const Call& c) {
    const std::string_view i = c.interface;
    if (i == "org.freedesktop.DBus.Properties") return PropertiesMethod(c);
    if (i == "org.a11y.atspi.Accessible") return AccessibleMethod(c);
    if (i == "org.a11y.atspi.Action" && c.node.role == atspi::RolePushButton)
        return ActionMethod(c);
    if (i == "org.a11y.atspi.Component" && HasComponent(c.node)) return ComponentMethod(c);
    if (i == "org.a11y.atspi.Text" && HasText(c.node)) return TextMethod(c);
    if (i == "org.a11y.atspi.Application" && c.member == "GetLocale")
        return Reply(c, [](DBusWriter& w) { w.String("fr_FR.UTF-8"); });
    return nullptr;
}

// The number that `path` names under our prefix, 0 for the application, or
// -1 for a path of no object of ours.
int IdOfPath(const char* path) {
    // The reverse of AtspiPath: "root" gives 0 and "/42" after the prefix gives 42. The slash is
    // checked separately, so a longer name that merely begins with the prefix is refused.
    const std::size_t prefix = std::strlen(AtspiObjectPrefix);
    if (!path || std::strncmp(path, AtspiObjectPrefix, prefix) != 0 || path[prefix] != '/')
        return -1;
    const std::string_view rest(path + prefix + 1);
    if (rest == "root") return 0;
    int id = 0;
    // Nine digits at most keeps the sum below within an int: 999999999 fits, while ten digits
    // could overflow.
    if (rest.empty() || rest.size() > 9) return -1;
    for (char ch : rest) {
        if (ch < '0' || ch > '9') return -1;
        id = id * 10 + (ch - '0');
    }
    return id;
}

// Takes over the caller's reference. libdbus keeps its own while the message is queued, so ours is
// dropped at once; the bridge flushes the queue before it sleeps.
void Send(DBusConnection* bus, DBusMessage* message) {
    dbus_connection_send(bus, message, nullptr);
    dbus_message_unref(message);
}

} // namespace

std::string AtspiPath(int id) {
    std::string path = AtspiObjectPrefix;
    path += '/';
    path += id == 0 ? std::string("root") : std::to_string(id);
    return path;
}

bool AnswerAtspiCall(DBusConnection* bus, DBusMessage* call, const AtspiTree& tree,
                     AtspiPlace& place) {
    // Clients may ask for every object at once; they are told of none this
    // way and ask object by object.
    if (dbus_message_has_path(call, AtspiCachePath)) {
        DBusMessage* reply = dbus_message_new_method_return(call);
        DBusWriter(reply).Open(DBUS_TYPE_ARRAY, "((so)(so)(so)iiassusau)", [](DBusWriter&) {});
        Send(bus, reply);
        return true;
    }
    const int id = IdOfPath(dbus_message_get_path(call));
    // False means that the call is not ours: the bridge then reports it as not handled and libdbus
    // goes on with it.
    if (id < 0) return false;
    // D-Bus lets a caller leave the interface out, so this may be null. It is then taken as empty
    // below, which matches no interface in Answer.
    const char* interface = dbus_message_get_interface(call);
    const char* member = dbus_message_get_member(call);
    if (!member) return false;
    const AtspiNode* node = tree.Find(id);
    if (!node) {
        // Stands in for the missing node, with the defunct state as its only state. It is static,
        // so it is built on the first such call and then reused.
        static const AtspiNode defunct = [] {
            AtspiNode n;
            n.states = std::uint64_t{1} << atspi::StateDefunct;
            return n;
        }();
        if (std::strcmp(member, "GetState") == 0) {
            const Call c{call, tree, place, defunct, "", member};
            Send(bus, Reply(c, [](DBusWriter& w) { States(w, defunct.states); }));
        } else {
            Send(bus,
                 dbus_message_new_error(call, DBUS_ERROR_UNKNOWN_OBJECT, "the object is gone"));
        }
        return true;
    }
    const Call c{call, tree, place, *node, interface ? interface : "", member};
    DBusMessage* reply = Answer(c);
    // Every call on a live object gets exactly one message back, the answer or an error, so a
    // client is not left waiting for its timeout.
    Send(bus, reply ? reply : dbus_message_new_error(call, DBUS_ERROR_UNKNOWN_METHOD, member));
    return true;
}

void SendAtspiEvent(DBusConnection* bus, const AtspiEvent& event, const AtspiPlace& place) {
    const std::string interface = std::string(AtspiInterface) + "Event." + event.interface;
    DBusMessage* signal =
        dbus_message_new_signal(AtspiPath(event.source).c_str(), interface.c_str(), event.member);
    if (!signal) return;
    DBusWriter w(signal);
    // The arguments have a fixed order that listeners decode by position: kind, two numbers, one
    // variant, then a dictionary of properties. Each case of the switch must therefore append
    // exactly one variant.
    w.String(event.kind).Int(event.detail1).Int(event.detail2);
    switch (event.value) {
    case AtspiEvent::Value::Number:
        w.Open(DBUS_TYPE_VARIANT, "i", [](DBusWriter& v) { v.Int(0); });
        break;
    case AtspiEvent::Value::Text:
        w.Open(DBUS_TYPE_VARIANT, "s", [&](DBusWriter& v) { v.String(event.text); });
        break;
    case AtspiEvent::Value::Node:
        // The event holds only the node's id; the reference is completed with our own bus name
        // from place.
        w.Open(DBUS_TYPE_VARIANT, "(so)", [&](DBusWriter& v) { Ref(v, place, event.node); });
        break;
    }
    w.Open(DBUS_TYPE_ARRAY, "{sv}", [](DBusWriter&) {});
    Send(bus, signal);
}
