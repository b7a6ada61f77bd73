// The program's entry: opens the desktop and runs the game on it. Where there
// is no display it says so in one line and ends with a non-zero code.
#include "art/Pictures.h"
#include "game/app.h"
#include "platform/pictures/Icon.h"
#include "platform/sdl/ApplicationId.h"
#include "platform/sdl/SdlDesktop.h"

#include <cstdio>
#include <exception>
#include <string>
#include <unistd.h>

namespace {

// The program file's path, for the application title; the name it was started
// under where the system does not tell.
std::string ProgramPath(const char* argv0) {
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n > 0) return std::string(buffer, static_cast<std::size_t>(n));
    return argv0 ? argv0 : "passerive";
}

// The application icon MAINICON as pixels. A window without its icon is no
// reason not to play, so a failure to read it is only reported.
TIconImage ApplicationIcon() {
    try {
        const TIcon icon(art::MainIcon());
        return {icon.Width(), icon.Height(), icon.RgbaPixels()};
    } catch (const std::exception& e) {
        std::fprintf(stderr, "passerive: the application icon cannot be read: %s\n", e.what());
        return {};
    }
}

} // namespace

int main(int /*argc*/, char** argv) {
    std::unique_ptr<IDesktop> desktop;
    try {
        // The id that the menu entry installed with the program names.
        UseApplicationId(PASSERIVE_APP_ID);
        desktop = CreateSdlDesktop(ApplicationIcon());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "passerive: %s\n", e.what());
        return 1;
    }
    try {
        return RunPasserive(*desktop, ProgramPath(argv[0]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "passerive: %s\n", e.what());
        return 1;
    }
}
