// The program as an AT-SPI2 client sees it: the application, a frame or a
// dialog for each shown window, an object for each item of its description,
// and the notifications that carry announced texts. Built from the game's
// descriptions on the bridge's thread, with the events that keep a client's
// cache true; it knows nothing of D-Bus (AtspiObjects.cpp answers from it).
#pragma once
#include "platform/sdl/AccessibilityBridge.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// AT-SPI2's numbers for the roles and states the tree uses.
namespace atspi {
constexpr std::uint32_t RoleDialog = 16, RoleFrame = 23, RoleImage = 27, RoleLabel = 29,
                        RolePushButton = 43, RoleApplication = 75, RoleNotification = 101;
constexpr int StateActive = 1, StateDefunct = 6, StateEnabled = 8, StateFocusable = 11,
              StateFocused = 12, StateSensitive = 24, StateShowing = 25, StateVisible = 30;
} // namespace atspi

// One object of the tree. Its number names it on the bus and is never given
// to another object; the application is number 0.
struct AtspiNode {
    int id = 0;
    int parent = -1;
    std::vector<int> children;
    std::uint32_t role = atspi::RoleApplication;
    // UTF-8.
    std::string name;
    // In screen pixels.
    TRect extents;
    std::uint64_t states = 0;
    // Items: the window and the item a click goes to.
    std::uint32_t window = 0;
    int index = -1;
    TPoint clickAt;
    // The description's item, in the game's bytes, kept to match the next one.
    TAccessibleItem item;
};

// One event for a client: `member` of AT-SPI2's `interface` (Object or
// Window) from node `source`. The event's value is a string (`text`), a node
// (`node`, for children added and removed) or a number.
struct AtspiEvent {
    int source = 0;
    const char* interface = "Object";
    const char* member = "";
    std::string kind;
    int detail1 = 0;
    int detail2 = 0;
    enum class Value { Number, Text, Node } value = Value::Number;
    std::string text;
    int node = 0;
};

class AtspiTree {
  public:
    AtspiTree();
    // Brings the tree to `windows` and returns the events that say what
    // changed, in the order a client should hear them.
    std::vector<AtspiEvent> Update(const std::vector<AccessibleWindow>& windows);
    // The object numbered `id`, or nullptr for one that is gone (defunct) or
    // never was.
    const AtspiNode* Find(int id) const;
    bool WasGone(int id) const { return id > 0 && id < nextId_; }

  private:
    struct Shown {
        int node = 0;
        AccessibleWindow described;
        int notification = -1;
    };
    int NewNode(int parent, std::uint32_t role);
    void Remove(int id);
    void ShowWindow(const AccessibleWindow& w, std::vector<AtspiEvent>& events);
    void HideWindow(std::uint32_t window, std::vector<AtspiEvent>& events);
    void UpdateWindow(Shown& shown, const AccessibleWindow& w, std::vector<AtspiEvent>& events);
    void UpdateItems(Shown& shown, const AccessibleWindow& w, std::vector<AtspiEvent>& events);
    void SetItem(AtspiNode& node, const AccessibleWindow& w, int index);
    void Announce(Shown& shown, const std::string& text, std::vector<AtspiEvent>& events);

    std::map<int, AtspiNode> nodes_;
    std::map<std::uint32_t, Shown> shown_;
    int nextId_ = 1;
};
