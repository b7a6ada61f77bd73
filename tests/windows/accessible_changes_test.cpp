// The WinEvents a window sends between two descriptions: the changes the game
// makes (a piece moving from one element to another, the trip count counting
// up, a loss message shown, the window renamed) each as a case of its own.
#include "platform/sdl/windows/AccessibleChanges.h"

#include <gtest/gtest.h>

#include <oleacc.h>

#include <ostream>
#include <string>
#include <vector>

// Lets GoogleTest print a note readably when a comparison fails. The event is in hexadecimal, and
// std::dec restores the stream before the child number.
void PrintTo(const WinEventNote& note, std::ostream* out) {
    *out << "event 0x" << std::hex << note.event << std::dec << " on child " << note.child;
}

namespace {

TAccessibleItem Item(TAccessibleRole role, std::string text, TRect bounds, bool announced) {
    TAccessibleItem item;
    item.role = role;
    item.text = std::move(text);
    item.bounds = bounds;
    item.announced = announced;
    return item;
}

// Buttons share default bounds, so two of them differ only in text unless a case passes a
// rectangle to show a move.
TAccessibleItem Button(std::string text, TRect bounds = {10, 10, 20, 20}) {
    return Item(TAccessibleRole::Button, std::move(text), bounds, false);
}

TAccessibleItem Announced(std::string text) {
    return Item(TAccessibleRole::Text, std::move(text), {0, 0, 50, 10}, true);
}

// Unlike an announced text, a label counts as another element once its text changes, so it is
// hidden and shown instead of renamed.
TAccessibleItem Label(std::string text) {
    return Item(TAccessibleRole::Text, std::move(text), {0, 20, 50, 10}, false);
}

struct Case {
    const char* what;
    TAccessibleForm before;
    TAccessibleForm after;
    std::vector<WinEventNote> expected;
};

TEST(AccessibleChanges, EachChangeOfTheGameGivesItsEvents) {
    // Children are numbered from 1 in list order: the goat is 1, Cross 2 and the trip count 3.
    // CHILDID_SELF, which is 0, means the window itself.
    const TAccessibleForm start{"Main",
                                {Button("Goat, left"), Button("Cross"), Announced("0 trip")}};
    // A hide carries the child's number in the old description and a show its number in the new
    // one. When the goat moves to the end of the list, child 1 is hidden and child 3 is shown,
    // with the reorder between them.
    const std::vector<Case> cases = {
        {"nothing changed", start, start, {}},
        {"a piece moves: its element hidden, another shown",
         start,
         {"Main", {Button("Cross"), Announced("0 trip"), Button("Goat, boat")}},
         {{EVENT_OBJECT_HIDE, 1}, {EVENT_OBJECT_REORDER, CHILDID_SELF}, {EVENT_OBJECT_SHOW, 3}}},
        {"the trip count counts: renamed in place",
         start,
         {"Main", {Button("Goat, left"), Button("Cross"), Announced("1 trip")}},
         {{EVENT_OBJECT_NAMECHANGE, 3}}},
        {"a loss message shows",
         start,
         {"Main", {Button("Goat, left"), Button("Cross"), Announced("0 trip"), Announced("Lost!")}},
         {{EVENT_OBJECT_REORDER, CHILDID_SELF}, {EVENT_OBJECT_SHOW, 4}}},
        {"a button moves without changing",
         start,
         {"Main", {Button("Goat, left", {30, 10, 20, 20}), Button("Cross"), Announced("0 trip")}},
         {{EVENT_OBJECT_LOCATIONCHANGE, 1}}},
        {"the window is renamed", start, {"Other", start.items}, {{EVENT_OBJECT_NAMECHANGE, 0}}},
        {"a text that is not announced changes: another element",
         {"Main", {Label("one")}},
         {"Main", {Label("two")}},
         {{EVENT_OBJECT_HIDE, 1}, {EVENT_OBJECT_REORDER, CHILDID_SELF}, {EVENT_OBJECT_SHOW, 1}}},
    };
    // The vectors compare element by element, so the order of the events counts too.
    for (const Case& c : cases)
        EXPECT_EQ(ChangesBetween(c.before, c.after), c.expected) << c.what;
}

} // namespace
