// What the desktop session's environment means for SDL on a Unix desktop.
#pragma once
#include <optional>
#include <string>

// While an object of this class lives, environment variable `name` holds
// `value`; then what it held before is put back, or it is unset again. SDL
// reads some of the session's settings as it starts; the program sets those it
// has no use for aside this way.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const char* value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    std::string name_;
    std::optional<std::string> before_;
};

// True when WAYLAND_DISPLAY names a socket that exists: a Wayland session
// that may be running, rather than a name left over from one that ended.
bool WaylandSocketExists();
