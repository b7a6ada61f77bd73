// The program's start-up: the application object, then the three windows in
// their order, then the event loop until the main window is closed.
#pragma once
#include "platform/toolkit/Application.h"
#include "platform/toolkit/IconImage.h"
#include "platform/toolkit/WaitingDesktop.h"

#include <string_view>

// Runs the game on `desktop`; `programPath` names the program file, from which
// the application takes its title. Returns the exit code.
int RunPasserive(IWaitingDesktop& desktop, std::string_view programPath);

// Creates the three windows in the order the program starts them: Form1, which
// thereby becomes the main window, then Form2 and Form3, hidden.
void CreatePasseriveForms(TApplication& app);
// The same in two parts, for a desktop that shows the main window before it
// makes the hidden ones, in the same start-up step.
void CreatePasseriveMainForm(TApplication& app);
void CreatePasseriveOtherForms(TApplication& app);

// The application icon MAINICON as pixels. A window without its icon is no
// reason not to play, so a failure to read it is only reported on standard
// error, and the icon is then empty.
TIconImage ApplicationIcon();
