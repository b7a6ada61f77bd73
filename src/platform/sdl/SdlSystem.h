// What differs between the systems as SDL starts on them: an X11 (or
// Wayland) desktop in x11/, Windows in windows/. One of the two is built.
#pragma once
#include <string>

// Starts SDL's video the way the system needs: the video drivers to try, how
// harmless system errors and a lost connection to the display are taken
// (`displayLost` is told why in one line, then the program ends with code 1),
// and which of the session's settings SDL is kept from reading as it starts.
// False where no video driver started, as from SDL_Init.
bool StartVideo(void (*displayLost)(const char* reason));

// The video driver of the system's own desktop, as SDL_VIDEODRIVER names it.
const char* DesktopVideoDriver();

// Why the system's own display could not be opened, in a few words that name
// what the player can check.
std::string WhyNoDesktopDisplay();

// Settles the layout of the windows' pixels where the system chooses it
// itself (an X11 visual) and returns true; false where the display's mode
// decides. Throws std::runtime_error, with a one-line reason, where the
// system offers no layout that can be drawn in.
bool ChooseSystemPixels();

// SDL turns SIGTERM and SIGINT into a request to stop; a closing terminal's
// hang-up is made to take the same way where the system has one. A hang-up
// that was ignored when the program started (nohup) stays ignored.
void StopOnHangUp();
