// The program's file as Windows names it, in the program's code page.
#include "platform/sdl/ProgramPath.h"

#include <windows.h>

#include <algorithm>
#include <vector>

// Returns the running program's path with forward slashes or, where Windows gives no complete
// path, argv0, or a fixed name if that is null.
std::string ProgramPath(const char* argv0) {
    std::vector<wchar_t> wide(MAX_PATH);
    DWORD n = 0;
    // A completely filled buffer means a cut path, so it doubles from 260 units to 520 and on to
    // 33280, where the size test ends it.
    while ((n = GetModuleFileNameW(nullptr, wide.data(), static_cast<DWORD>(wide.size()))) ==
               wide.size() &&
           wide.size() < 32768)
        wide.resize(wide.size() * 2);
    if (n == 0 || n == wide.size()) return argv0 ? argv0 : "Passerive.exe";
    const int size = WideCharToMultiByte(1252, 0, wide.data(), static_cast<int>(n), nullptr, 0,
                                         nullptr, nullptr);
    std::string path(static_cast<std::size_t>(std::max(size, 0)), '\0');
    WideCharToMultiByte(1252, 0, wide.data(), static_cast<int>(n), path.data(), size, nullptr,
                        nullptr);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}
