// The program's entry: opens the desktop and runs the game on it. Every failure
// of the desktop (no display, a display it cannot draw on, the display gone)
// is told in one line and ends the program with code 1. A request to stop
// (SIGTERM, SIGINT, or SIGHUP from a closing terminal) closes the main window,
// which ends the program with code 0.
#include "game/app.h"
#include "platform/sdl/ApplicationId.h"
#include "platform/sdl/ProgramPath.h"
#include "platform/sdl/SdlDesktop.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

void ReportDisplayLost(const char* reason) {
    std::fprintf(stderr, "passerive: %s\n", reason);
}

} // namespace

int main(int /*argc*/, char** argv) {
    std::unique_ptr<IWaitingDesktop> desktop;
    SetDisplayLostReport(ReportDisplayLost);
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
