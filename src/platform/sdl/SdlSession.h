// What the desktop session's environment means for SDL on a Unix desktop.
#pragma once
#include <optional>
#include <string>

// SDL connects to the session's message bus as it starts, for services this
// program has no use for (keeping the screen saver away, input methods); with
// no bus running, the bus library would even start one through another
// program. While an object of this class lives, the bus address in the
// environment says the bus is disabled; then the address found is put back.
class SessionBusDisabled {
  public:
    SessionBusDisabled();
    ~SessionBusDisabled();
    SessionBusDisabled(const SessionBusDisabled&) = delete;
    SessionBusDisabled& operator=(const SessionBusDisabled&) = delete;

  private:
    std::optional<std::string> address_;
};

// True when WAYLAND_DISPLAY names a socket that exists: a Wayland session
// that may be running, rather than a name left over from one that ended.
bool WaylandSocketExists();
