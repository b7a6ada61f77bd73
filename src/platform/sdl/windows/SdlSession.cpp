// Windows has no session settings of this kind for SDL to read, and no
// Wayland: a variable is left as it is.
#include "platform/sdl/SdlSession.h"

ScopedVariable::ScopedVariable(const char* name, const char*) : name_(name) {
}

ScopedVariable::~ScopedVariable() = default;

bool WaylandSocketExists() {
    return false;
}
