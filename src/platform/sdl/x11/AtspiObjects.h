// Answers an AT-SPI2 client's calls on the program's objects from the tree
// (Accessible, Application, Action, Component, Text and their properties),
// and turns the tree's events into the signals clients listen for. Runs on
// the bridge's thread only.
#pragma once
#include "platform/sdl/x11/AtspiTree.h"

#include <dbus/dbus.h>

#include <string>

// What the answers need besides the tree: our name on the accessibility bus,
// the desktop's object that the registry gave us as the application's
// parent, and the id it set.
struct AtspiPlace {
    std::string busName;
    std::string desktopName;
    std::string desktopPath = "/org/a11y/atspi/null";
    int applicationId = 0;
};

// Where every object of ours lives: under this path, the application at
// ".../root" and the others by number.
inline constexpr const char* AtspiObjectPrefix = "/org/a11y/atspi/accessible";
std::string AtspiPath(int id);
inline constexpr const char* AtspiCachePath = "/org/a11y/atspi/cache";

// Sends the answer to `call`, a method call on one of our objects. Returns
// false for a call that is not for an object of ours.
bool AnswerAtspiCall(DBusConnection* bus, DBusMessage* call, const AtspiTree& tree,
                     AtspiPlace& place);

// Sends `event` as AT-SPI2's signal.
void SendAtspiEvent(DBusConnection* bus, const AtspiEvent& event, const AtspiPlace& place);
