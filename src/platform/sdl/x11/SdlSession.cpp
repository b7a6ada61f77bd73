/*
 * Sets an environment variable for as long as an object lives, and tells whether the session's
 * Wayland socket exists; elsewhere than on Unix the variable is untouched and the answer is no.
 */
#include "platform/sdl/SdlSession.h"

#include <cstdlib>
#include <string>

#ifdef __unix__
#include <sys/stat.h>

ScopedVariable::ScopedVariable(const char* name, const char* value) : name_(name) {
    // Copied before setenv, which may invalidate getenv's pointer.
    if (const char* before = std::getenv(name)) before_ = before;
    setenv(name, value, 1);
}

ScopedVariable::~ScopedVariable() {
    if (before_)
        setenv(name_.c_str(), before_->c_str(), 1);
    else
        unsetenv(name_.c_str());
}

bool WaylandSocketExists() {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if (!name || !*name) return false;
    std::string path = name;
    // A relative name such as "wayland-0" lies in the runtime directory.
    if (path.front() != '/') {
        const char* dir = std::getenv("XDG_RUNTIME_DIR");
        if (!dir || !*dir) return false;
        path = std::string(dir) + "/" + path;
    }
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

#else // no session settings of this kind, no Wayland

ScopedVariable::ScopedVariable(const char* name, const char*) : name_(name) {
}
ScopedVariable::~ScopedVariable() = default;
bool WaylandSocketExists() {
    return false;
}

#endif
