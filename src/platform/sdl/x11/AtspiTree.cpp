// The tree's objects follow the game's descriptions. An item keeps its object
// while the next description holds an item of the same role and text, or else
// of the same role at the same place (a label whose text changed); any other
// item is a new object, and an object, once gone, is never seen again.
#include "platform/sdl/x11/AtspiTree.h"

#include "platform/drawing/Windows1252.h"

#include <algorithm>

namespace {

// Works in 64 bits so that `state` can go up to 63; Bit(30), for the visible state, gives
// 0x40000000.
constexpr std::uint64_t Bit(int state) {
    return std::uint64_t{1} << state;
}

// The states that windows, items and notifications alike carry while they are in the tree. Setting
// a node's states to this value first also clears its old active or focused bit.
constexpr std::uint64_t Seen = Bit(atspi::StateShowing) | Bit(atspi::StateVisible) |
                               Bit(atspi::StateEnabled) | Bit(atspi::StateSensitive);

std::uint32_t RoleOf(TAccessibleRole role) {
    switch (role) {
    case TAccessibleRole::Button:
        return atspi::RolePushButton;
    case TAccessibleRole::Picture:
        return atspi::RoleImage;
    case TAccessibleRole::Text:
        break;
    }
    // Text ends up here, and so would a role added later without a case of its own.
    return atspi::RoleLabel;
}

// `value` stays Number unless a caller changes it, so a plain event carries no text and no node.
AtspiEvent Event(int source, const char* member, std::string kind, int detail1 = 0) {
    AtspiEvent e;
    e.source = source;
    e.member = member;
    e.kind = std::move(kind);
    e.detail1 = detail1;
    return e;
}

// `index` is the child's place in the parent's list: before it leaves for "remove", after it has
// joined for "add".
AtspiEvent ChildrenChanged(int parent, const char* kind, int index, int child) {
    AtspiEvent e = Event(parent, "ChildrenChanged", kind, index);
    e.value = AtspiEvent::Value::Node;
    e.node = child;
    return e;
}

AtspiEvent StateChanged(int source, const char* state, bool on) {
    return Event(source, "StateChanged", state, on ? 1 : 0);
}

AtspiEvent Said(AtspiEvent e, const std::string& text) {
    e.value = AtspiEvent::Value::Text;
    e.text = text;
    return e;
}

AtspiEvent NameChanged(int source, const std::string& name) {
    return Said(Event(source, "PropertyChange", "accessible-name"), name);
}

// Replaces the default Object interface, and carries an empty string as its value rather than a
// number.
AtspiEvent WindowEvent(int source, const char* member) {
    AtspiEvent e = Said(Event(source, member, ""), "");
    e.interface = "Window";
    return e;
}

// Which of `old` items (by position) each of `now` keeps, or -1 for a new one.
std::vector<int> MatchItems(const std::vector<TAccessibleItem>& old,
                            const std::vector<TAccessibleItem>& now) {
    // Items pair off one to one: `used` keeps an old item from being taken twice, so two labels
    // with equal text pair in order.
    std::vector<int> match(now.size(), -1);
    std::vector<bool> used(old.size(), false);
    auto pass = [&](auto same) {
        for (std::size_t i = 0; i < now.size(); ++i)
            for (std::size_t j = 0; j < old.size() && match[i] < 0; ++j)
                if (!used[j] && old[j].role == now[i].role && same(old[j], now[i])) {
                    used[j] = true;
                    match[i] = static_cast<int>(j);
                }
    };
    // Text is tried for all items before place is. If buttons "Yes" and "No" swap places, the
    // match is {1, 0} and both objects move; trying place first would rename both instead.
    pass([](const TAccessibleItem& a, const TAccessibleItem& b) { return a.text == b.text; });
    // A label that goes from "1" to "2" in the same bounds finds nothing in the first pass and
    // keeps its object here.
    pass([](const TAccessibleItem& a, const TAccessibleItem& b) { return a.bounds == b.bounds; });
    return match;
}

} // namespace

AtspiTree::AtspiTree() {
    // Creates the application's node; its number 0, missing parent and role are the defaults of
    // AtspiNode.
    nodes_[0].name = "Passerive";
}

const AtspiNode* AtspiTree::Find(int id) const {
    // Looks up without operator[], which would create a node for any number a client asks about.
    const auto it = nodes_.find(id);
    return it == nodes_.end() ? nullptr : &it->second;
}

int AtspiTree::NewNode(int parent, std::uint32_t role) {
    // Numbers only rise, which is what lets WasGone tell a removed object from one that never was.
    // The caller must still add the number to the parent's children.
    const int id = nextId_++;
    AtspiNode& node = nodes_[id];
    node.id = id;
    node.parent = parent;
    node.role = role;
    return id;
}

void AtspiTree::Remove(int id) {
    const auto it = nodes_.find(id);
    if (it == nodes_.end()) return;
    // A copy, because erasing the node destroys its list before the loop has walked it. The
    // parent's list and the events are left to the caller.
    const std::vector<int> children = it->second.children;
    nodes_.erase(it);
    for (int child : children)
        Remove(child);
}

std::vector<AtspiEvent> AtspiTree::Update(const std::vector<AccessibleWindow>& windows) {
    std::vector<AtspiEvent> events;
    // Collected first, since HideWindow erases from shown_ and would invalidate the loop's
    // iterator. A window counts as gone if it is missing from `windows` or no longer marked shown.
    std::vector<std::uint32_t> gone;
    for (const auto& [id, shown] : shown_)
        if (std::ranges::none_of(windows, [id](const auto& w) { return w.id == id && w.shown; }))
            gone.push_back(id);
    for (std::uint32_t id : gone)
        HideWindow(id, events);
    // Deactivations before activations, so that a client's last word is the
    // window that is active now.
    for (const AccessibleWindow& w : windows)
        if (const auto it = shown_.find(w.id); w.shown && it != shown_.end() && !w.active)
            UpdateWindow(it->second, w, events);
    for (const AccessibleWindow& w : windows) {
        if (!w.shown) continue;
        if (const auto it = shown_.find(w.id); it == shown_.end())
            ShowWindow(w, events);
        else if (w.active)
            UpdateWindow(it->second, w, events);
    }
    return events;
}

void AtspiTree::ShowWindow(const AccessibleWindow& w, std::vector<AtspiEvent>& events) {
    Shown& shown = shown_[w.id];
    shown.node = NewNode(0, w.mainWindow ? atspi::RoleFrame : atspi::RoleDialog);
    // Starting from an empty description makes UpdateWindow treat each item as new, so opening and
    // changing share one path.
    shown.described = AccessibleWindow();
    shown.described.id = w.id;
    AtspiNode& root = nodes_[0];
    root.children.push_back(shown.node);
    // Sent before UpdateWindow adds the items, so a client knows the window before it hears of
    // children in it.
    events.push_back(
        ChildrenChanged(0, "add", static_cast<int>(root.children.size()) - 1, shown.node));
    UpdateWindow(shown, w, events);
}

void AtspiTree::HideWindow(std::uint32_t window, std::vector<AtspiEvent>& events) {
    // `window` must be a key of shown_, or operator[] would make an entry here.
    const int node = shown_[window].node;
    if (shown_[window].described.active) events.push_back(WindowEvent(node, "Deactivate"));
    AtspiNode& root = nodes_[0];
    // The place is found and reported before the erase, while it still means what the client's own
    // list holds.
    const auto at = std::ranges::find(root.children, node);
    events.push_back(
        ChildrenChanged(0, "remove", static_cast<int>(at - root.children.begin()), node));
    root.children.erase(at);
    Remove(node);
    shown_.erase(window);
}

void AtspiTree::UpdateWindow(Shown& shown, const AccessibleWindow& w,
                             std::vector<AtspiEvent>& events) {
    AtspiNode& node = nodes_[shown.node];
    const std::string title = Utf8FromWindows1252(w.form.title);
    // A new window's name is still empty here, so its first title is set without a change being
    // reported.
    if (node.name != title && !node.name.empty()) events.push_back(NameChanged(node.id, title));
    node.name = title;
    node.extents = w.client;
    node.states = Seen | (w.active ? Bit(atspi::StateActive) : 0);
    const bool wasActive = shown.described.active;
    if (wasActive && !w.active) {
        events.push_back(StateChanged(node.id, "active", false));
        events.push_back(WindowEvent(node.id, "Deactivate"));
    }
    // Sits between the two halves of the active change: a loss is told before the items change, a
    // gain after, because the focus lookup below needs the new list of children.
    UpdateItems(shown, w, events);
    if (!wasActive && w.active) {
        events.push_back(StateChanged(node.id, "active", true));
        events.push_back(WindowEvent(node.id, "Activate"));
        if (w.focused >= 0) {
            // `focused` is an item's index, and it serves for children too because items come
            // first there, in the same order, with a notification last.
            const int button = nodes_[node.id].children[static_cast<std::size_t>(w.focused)];
            events.push_back(StateChanged(button, "focused", true));
        }
    }
    // The texts a window opens with are read with it, not announced.
    // The texts of one step are said as one, in the window's order.
    if (shown.described.shown) {
        std::string said;
        for (const std::string& text : NewAnnouncements(shown.described.form, w.form)) {
            if (!said.empty()) said += ' ';
            said += Utf8FromWindows1252(text);
        }
        if (!said.empty()) Announce(shown, said, events);
    }
    // Replaced last, since the steps above compare `w` with the previous description.
    shown.described = w;
}

void AtspiTree::SetItem(AtspiNode& node, const AccessibleWindow& w, int index) {
    const TAccessibleItem& item = w.form.items[static_cast<std::size_t>(index)];
    node.name = Utf8FromWindows1252(item.text);
    // Item bounds are relative to the client area and unscaled: with client.left 100, bounds.left
    // 20 and scale 2, the item starts at 140.
    node.extents = {w.client.left + item.bounds.left * w.scale,
                    w.client.top + item.bounds.top * w.scale, item.bounds.width * w.scale,
                    item.bounds.height * w.scale};
    node.states = Seen;
    if (item.role == TAccessibleRole::Button) node.states |= Bit(atspi::StateFocusable);
    // An item has the focused bit only while its window is active, so deactivating a window also
    // takes the focus from its item.
    if (w.active && index == w.focused) node.states |= Bit(atspi::StateFocused);
    node.window = w.id;
    node.index = index;
    node.clickAt = item.clickAt;
    node.item = item;
}

void AtspiTree::UpdateItems(Shown& shown, const AccessibleWindow& w,
                            std::vector<AtspiEvent>& events) {
    const std::vector<TAccessibleItem>& old = shown.described.form.items;
    const std::vector<int> match = MatchItems(old, w.form.items);
    std::vector<int> oldNodes = nodes_[shown.node].children;
    // Without the notification, oldNodes lines up one for one with `old`, so an item's index finds
    // its node.
    if (shown.notification >= 0) oldNodes.pop_back();
    // From the last to the first, so that each index still holds when it is heard: dropping items
    // 1 and 3 of four sends 3, then 1. Ascending order would shift the second.
    for (int j = static_cast<int>(old.size()) - 1; j >= 0; --j)
        if (std::ranges::find(match, j) == match.end()) {
            events.push_back(ChildrenChanged(shown.node, "remove", j, oldNodes[j]));
            Remove(oldNodes[static_cast<std::size_t>(j)]);
        }
    std::vector<int> children;
    for (std::size_t i = 0; i < match.size(); ++i) {
        const int index = static_cast<int>(i);
        if (match[i] < 0) {
            const int id = NewNode(shown.node, RoleOf(w.form.items[i].role));
            SetItem(nodes_[id], w, index);
            children.push_back(id);
            events.push_back(ChildrenChanged(shown.node, "add", index, id));
            if (shown.described.active && index == w.focused)
                events.push_back(StateChanged(id, "focused", true));
            continue;
        }
        AtspiNode& node = nodes_[oldNodes[static_cast<std::size_t>(match[i])]];
        // Name and focus are saved before SetItem overwrites them, to tell what changed.
        const std::string name = node.name;
        const bool focused = (node.states & Bit(atspi::StateFocused)) != 0;
        SetItem(node, w, index);
        if (node.name != name) events.push_back(NameChanged(node.id, node.name));
        const bool nowFocused = (node.states & Bit(atspi::StateFocused)) != 0;
        // A window that has just become active says its focus after saying so.
        if (focused != nowFocused && (shown.described.active || !nowFocused))
            events.push_back(StateChanged(node.id, "focused", nowFocused));
        children.push_back(node.id);
    }
    // Back to the end, where Announce and the next UpdateItems expect it.
    if (shown.notification >= 0) children.push_back(shown.notification);
    nodes_[shown.node].children = std::move(children);
}

// An announced text becomes a notification that shows: the one form of
// announcement that every reader speaks, older ones included. The window's
// previous notification goes, so that only the latest stays in the tree.
void AtspiTree::Announce(Shown& shown, const std::string& text, std::vector<AtspiEvent>& events) {
    // This reference outlives the insertion by NewNode below, because a std::map does not move its
    // elements.
    AtspiNode& window = nodes_[shown.node];
    if (shown.notification >= 0) {
        // With three items the old notification leaves from index 3, and the new one joins at
        // index 3.
        events.push_back(ChildrenChanged(shown.node, "remove",
                                         static_cast<int>(window.children.size()) - 1,
                                         shown.notification));
        window.children.pop_back();
        Remove(shown.notification);
    }
    shown.notification = NewNode(shown.node, atspi::RoleNotification);
    AtspiNode& note = nodes_[shown.notification];
    note.name = text;
    note.extents = window.extents;
    note.states = Seen;
    window.children.push_back(note.id);
    events.push_back(
        ChildrenChanged(shown.node, "add", static_cast<int>(window.children.size()) - 1, note.id));
    events.push_back(StateChanged(note.id, "showing", true));
    // Readers that know announcements (later than Debian 12's) hear it so.
    events.push_back(Said(Event(shown.node, "Announcement", "", 1), text));
}
