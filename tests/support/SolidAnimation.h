// A small animation for tests of the animated-GIF control and the solution
// window: solid frames of known colours and places, and the solution's timing.
#pragma once
#include "platform/drawing/Color.h"
#include "platform/drawing/Rect.h"
#include "platform/pictures/GifImage.h"

#include <vector>

// A small animation written as a GIF stream and read back: frame 0 fills the
// width x height screen with SolidColour(0); frame k > 0 fills SolidRect(k)
// with SolidColour(k). At most 16 frames.
TGIFImage SolidAnimation(const std::vector<int>& delaysCs, int width = 20, int height = 10);
TColor SolidColour(int k);
TRect SolidRect(int k, int width = 20, int height = 10);

// The solution animation's timing: twelve frames of one second, then two.
std::vector<int> SolutionDelaysCs();
