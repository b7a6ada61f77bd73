// An SDL window as the accessibility bridge sees it: its description, read on
// the game's thread, and the click a reader's action becomes.
#pragma once
#include "platform/sdl/AccessibilityBridge.h"
#include "platform/sdl/SdlWindow.h"

// `window` as it stands now; `mainWindow` for the program's main window.
AccessibleWindow DescribeSdlWindow(const SdlWindow& window, bool mainWindow);

// Clicks the left button at `clickAt` (game pixels of the client area) of
// `window`, through the path that SDL's own mouse events take: a press and a
// release at the device pixel in the middle of that game pixel. The pointer
// itself stays where it is.
void ClickForReader(SdlWindow& window, TPoint clickAt);

// Carries out `click` if its window still shows, as item `index`, a button at
// the same point; a click that the game's state has overtaken is dropped.
void CarryOutAccessibleClick(SdlWindow& window, const AccessibleClick& click);
