// The name the desktop knows the program by: its windows' class on X11 and
// their application id on Wayland, which the desktop matches against the
// program's menu entry to group the windows under its name and icon.
#pragma once
#include <string>

// Gives every window opened after it `id` as class and application id. Call it
// before CreateSdlDesktop.
void UseApplicationId(const std::string& id);
