// The Linux bridge's tree against descriptions made by hand: objects kept,
// renamed, replaced and never renumbered, the events a client's cache needs,
// in screen pixels at a scale of 2, and the announcements as notifications.
#include "platform/sdl/x11/AtspiTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The click point lies one pixel inside the top left corner of the bounds.
TAccessibleItem Item(TAccessibleRole role, std::string text, TRect bounds, bool announced = false) {
    return {.role = role,
            .text = std::move(text),
            .bounds = bounds,
            .clickAt = {bounds.left + 1, bounds.top + 1},
            .announced = announced};
}

// The main window at (100, 50) on the screen, twice as dense as the game's
// pixels, with a piece, a trip count and the replay button (focused).
AccessibleWindow Main(std::vector<TAccessibleItem> items, bool active = true) {
    AccessibleWindow w;
    // The window id stays 7 from call to call, so successive updates describe the same window. It
    // is separate from the tree's own node numbers, where this window's frame comes out as 1.
    w.id = 7;
    w.mainWindow = true;
    w.shown = true;
    w.active = active;
    // The client area is in screen pixels, while item bounds are in game pixels relative to it and
    // still have to be multiplied by the scale.
    w.client = {100, 50, 200, 100};
    w.scale = 2;
    w.form.title = "Passerive";
    w.form.items = std::move(items);
    // The focus falls on the last item, so a test that wants the replay button focused passes it
    // last. An inactive window, or one without items, gets -1 for no focus.
    w.focused = active ? static_cast<int>(w.form.items.size()) - 1 : -1;
    return w;
}

// The text is Windows-1252, where E8 is the e with a grave accent; the tree gives names out in
// UTF-8.
const TAccessibleItem Goat = Item(TAccessibleRole::Button, "La ch\xE8vre", {5, 6, 10, 8});
const TAccessibleItem Replay = Item(TAccessibleRole::Button, "Rejouer", {1, 1, 20, 6});
TAccessibleItem Trips(std::string text) {
    return Item(TAccessibleRole::Text, std::move(text), {30, 2, 12, 4}, true);
}

// Flattens each event to interface:member:kind:detail1:source, then ">" and the node if it carries
// one, then "=" and any text. So "Object:ChildrenChanged:add:2:1>4" says that node 4 was added to
// node 1 at index 2. An empty kind leaves two colons together, as in "Window:Activate::0:1".
std::vector<std::string> Described(const std::vector<AtspiEvent>& events) {
    std::vector<std::string> out;
    for (const AtspiEvent& e : events)
        out.push_back(std::string(e.interface) + ":" + e.member + ":" + e.kind + ":" +
                      std::to_string(e.detail1) + ":" + std::to_string(e.source) +
                      (e.value == AtspiEvent::Value::Node ? ">" + std::to_string(e.node) : "") +
                      (e.text.empty() ? "" : "=" + e.text));
    return out;
}

// The parent must be in the tree, because Find returns null for a number it does not hold. An
// index past the last child throws from at().
const AtspiNode& Child(const AtspiTree& tree, int parent, std::size_t i) {
    return *tree.Find(tree.Find(parent)->children.at(i));
}

TEST(AtspiTree, AShownWindowIsAFrameOfItemsInScreenPixels) {
    AtspiTree tree;
    // Node 0 is the root, and numbers are given in order of appearance: the frame is 1, the goat
    // 2, the trip count 3 and the replay button 4.
    const auto events = tree.Update({Main({Goat, Trips("0 voyage"), Replay})});
    const AtspiNode& frame = Child(tree, 0, 0);
    EXPECT_EQ(frame.role, atspi::RoleFrame);
    EXPECT_EQ(frame.name, "Passerive");
    EXPECT_EQ(frame.extents, (TRect{100, 50, 200, 100}));
    ASSERT_EQ(frame.children.size(), 3u);
    const AtspiNode& goat = Child(tree, frame.id, 0);
    EXPECT_EQ(goat.role, atspi::RolePushButton);
    EXPECT_EQ(goat.name, "La ch\xC3\xA8vre"); // UTF-8
    // Left is 100 + 5 * 2 = 110 and top is 50 + 6 * 2 = 62; the 10 x 8 size doubles to 20 x 16.
    EXPECT_EQ(goat.extents, (TRect{110, 62, 20, 16}));
    EXPECT_EQ(Child(tree, frame.id, 1).role, atspi::RoleLabel);
    // The states are a bit mask in which a state's number is its bit position.
    EXPECT_NE(Child(tree, frame.id, 2).states & (1u << atspi::StateFocused), 0u);
    EXPECT_EQ(goat.states & (1u << atspi::StateFocused), 0u);
    // Added, then activated, then the focus: the opening texts are no
    // announcement.
    EXPECT_EQ(Described(events),
              (std::vector<std::string>{
                  "Object:ChildrenChanged:add:0:0>1", "Object:ChildrenChanged:add:0:1>2",
                  "Object:ChildrenChanged:add:1:1>3", "Object:ChildrenChanged:add:2:1>4",
                  "Object:StateChanged:active:1:1", "Window:Activate::0:1",
                  "Object:StateChanged:focused:1:4"}));
}

TEST(AtspiTree, ALabelKeepsItsObjectAndANewTextIsAnnouncedOnce) {
    AtspiTree tree;
    tree.Update({Main({Goat, Trips("0 voyage"), Replay})});
    const int label = tree.Find(1)->children[1];
    const auto events = tree.Update({Main({Goat, Trips("1 voyage"), Replay})});
    EXPECT_EQ(tree.Find(1)->children[1], label);
    // The label, node 3, is renamed in place. The announcement then appears as a new notification,
    // node 5, at index 3 behind the three items, and the frame sends the text.
    EXPECT_EQ(Described(events),
              (std::vector<std::string>{"Object:PropertyChange:accessible-name:0:3=1 voyage",
                                        "Object:ChildrenChanged:add:3:1>5",
                                        "Object:StateChanged:showing:1:5",
                                        "Object:Announcement::1:1=1 voyage"}));
    EXPECT_EQ(tree.Find(5)->role, atspi::RoleNotification);
    // Unchanged, nothing is said again.
    EXPECT_TRUE(tree.Update({Main({Goat, Trips("1 voyage"), Replay})}).empty());
    // The next announcement replaces the notification.
    const auto next = Described(tree.Update({Main({Goat, Trips("2 voyages"), Replay})}));
    EXPECT_NE(std::ranges::find(next, "Object:ChildrenChanged:remove:3:1>5"), next.end());
    EXPECT_EQ(tree.Find(5), nullptr);
    // Three items and one notification: the old notification went as the new one came, so they do
    // not pile up.
    EXPECT_EQ(tree.Find(1)->children.size(), 4u);
}

TEST(AtspiTree, AnObjectGoneIsNeverNumberedAgain) {
    AtspiTree tree;
    tree.Update({Main({Goat, Replay})});
    const int goat = tree.Find(1)->children[0];
    // Both the text and the place differ from the goat's, so the tree takes this for another
    // object although it stands at the same index.
    const TAccessibleItem boat =
        Item(TAccessibleRole::Button, "La ch\xE8vre, dans le bateau", {50, 6, 10, 8});
    const auto events = Described(tree.Update({Main({boat, Replay})}));
    EXPECT_EQ(tree.Find(goat), nullptr);
    EXPECT_TRUE(tree.WasGone(goat));
    const int moved = tree.Find(1)->children[0];
    EXPECT_GT(moved, goat);
    // The removal comes before the addition, both at index 0, so a client applying them in turn
    // keeps its child list right.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "Object:ChildrenChanged:remove:0:1>" + std::to_string(goat),
                          "Object:ChildrenChanged:add:0:1>" + std::to_string(moved)}));
    // A window hidden and shown again is a new frame with new items.
    AccessibleWindow hidden = Main({boat, Replay});
    hidden.shown = false;
    tree.Update({hidden});
    EXPECT_TRUE(tree.Find(0)->children.empty());
    EXPECT_EQ(tree.Find(1), nullptr);
    tree.Update({Main({boat, Replay})});
    // The window id is still 7, yet the frame gets a number above all those given before.
    EXPECT_GT(tree.Find(0)->children[0], moved);
}

TEST(AtspiTree, TheActiveWindowChangesAsDeactivationThenActivation) {
    AtspiTree tree;
    AccessibleWindow info = Main({Item(TAccessibleRole::Button, "Fermer", {1, 1, 5, 5})}, false);
    info.id = 8;
    info.mainWindow = false;
    info.form.title = "Informations";
    // The main frame is node 1 with its button 2, and the second window is node 3.
    tree.Update({Main({Replay}), info});
    info.active = true;
    // Without a focused item the newly active window sends no focus event, so the only one
    // expected is the main window's button losing its focus.
    info.focused = -1;
    const auto events = Described(tree.Update({Main({Replay}, false), info}));
    EXPECT_EQ(Child(tree, 0, 1).role, atspi::RoleDialog);
    EXPECT_EQ(events,
              (std::vector<std::string>{"Object:StateChanged:active:0:1", "Window:Deactivate::0:1",
                                        "Object:StateChanged:focused:0:2",
                                        "Object:StateChanged:active:1:3", "Window:Activate::0:3"}));
}

} // namespace
