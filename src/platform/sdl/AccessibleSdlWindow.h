// An SDL window as the accessibility bridge sees it: its description, read on
// the game's thread, and the click a reader's action becomes.
#pragma once
#include "platform/sdl/AccessibilityBridge.h"
#include "platform/sdl/SdlWindow.h"

// `window` as it stands now; `mainWindow` for the program's main window.
AccessibleWindow DescribeSdlWindow(const SdlWindow& window, bool mainWindow);

// Carries out `click` if its window still shows, as item `index`, a button at
// the same point, as a click at that point through the window's input door;
// a click that the game's state has overtaken is dropped.
void CarryOutAccessibleClick(SdlWindow& window, const AccessibleClick& click);
