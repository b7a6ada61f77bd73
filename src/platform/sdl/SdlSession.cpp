/*
 * Swaps an environment variable for an object's lifetime and looks for a Wayland socket on disk
 * without connecting to it; where __unix__ is undefined, neither does anything.
 */
#include "platform/sdl/SdlSession.h"

#include <cstdlib>
#include <string>

#ifdef __unix__
#include <sys/stat.h>

namespace {
constexpr const char* BusAddress = "DBUS_SESSION_BUS_ADDRESS";
}

SessionBusDisabled::SessionBusDisabled() {
    // Copied before setenv, which may invalidate getenv's pointer; left empty when unset, so the
    // destructor removes the variable again.
    if (const char* address = std::getenv(BusAddress)) address_ = address;
    setenv(BusAddress, "disabled:", 1);
}

SessionBusDisabled::~SessionBusDisabled() {
    if (address_)
        setenv(BusAddress, address_->c_str(), 1);
    else
        unsetenv(BusAddress);
}

bool WaylandSocketExists() {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if (!name || !*name) return false;
    std::string path = name;
    // The name wayland-0 with directory /run/user/1000 gives /run/user/1000/wayland-0; an absolute
    // path needs no directory.
    if (path.front() != '/') {
        const char* dir = std::getenv("XDG_RUNTIME_DIR");
        if (!dir || !*dir) return false;
        path = std::string(dir) + "/" + path;
    }
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

#else // no session bus, no Wayland

SessionBusDisabled::SessionBusDisabled() = default;
SessionBusDisabled::~SessionBusDisabled() = default;
bool WaylandSocketExists() {
    return false;
}

#endif
