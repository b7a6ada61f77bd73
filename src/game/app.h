// The program's start-up: the application object, then the three windows in
// their order, then the event loop until the main window is closed.
#pragma once
#include "platform/Desktop.h"

#include <string_view>

// Runs the game on `desktop`; `programPath` names the program file, from which
// the application takes its title. Returns the exit code.
int RunPasserive(IDesktop& desktop, std::string_view programPath);
