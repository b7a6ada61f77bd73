// The program's file as the Linux kernel names it.
#include "platform/sdl/ProgramPath.h"

#include <unistd.h>

std::string ProgramPath(const char* argv0) {
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n > 0) return std::string(buffer, static_cast<std::size_t>(n));
    return argv0 ? argv0 : "passerive";
}
