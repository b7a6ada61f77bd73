// The program's entry: opens the desktop and runs the game on it. Every failure
// of the desktop (no display, a display it cannot draw on, the display gone)
// is told in one line and ends the program with code 1. A request to stop
// (SIGTERM, SIGINT, or SIGHUP from a closing terminal) closes the main window,
// which ends the program with code 0.
#include "game/app.h"
#include "platform/sdl/ApplicationId.h"
#include "platform/sdl/ProgramPath.h"
#include "platform/sdl/SdlDesktop.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

namespace {

void ReportDisplayLost(const char* reason) {
    std::fprintf(stderr, "passerive: %s\n", reason);
}

// The desktop turns SIGTERM and SIGINT into a close request to the main
// window; a closing terminal's SIGHUP takes the same way. A hang-up that was
// ignored when the program started (nohup) stays ignored.
void StopOnHangUp() {
#ifdef SIGHUP
    struct sigaction current {};
    if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = [](int) { kill(getpid(), SIGTERM); };
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
#endif
}

} // namespace

int main(int /*argc*/, char** argv) {
    std::unique_ptr<IDesktop> desktop;
    SetDisplayLostReport(ReportDisplayLost);
    try {
        // The id that the menu entry installed with the program names.
        UseApplicationId(PASSERIVE_APP_ID);
        desktop = CreateSdlDesktop(ApplicationIcon());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "passerive: %s\n", e.what());
        return 1;
    }
    StopOnHangUp();
    try {
        return RunPasserive(*desktop, ProgramPath(argv[0]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "passerive: %s\n", e.what());
        return 1;
    }
}
