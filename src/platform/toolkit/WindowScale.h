// How a window shows its form on a screen of high density: each game pixel as
// a block of n x n device pixels. The form, its controls and the window rules
// all stay in game pixels; this converts at the window's edge.
#pragma once
#include "platform/drawing/Rect.h"
#include "platform/drawing/Region.h"
#include "platform/drawing/Surface.h"

class TForm;

class WindowScale {
  public:
    // Device pixels a game pixel, each way (1 on a screen of the usual density).
    int Factor() const { return n_; }
    void SetFactor(int n) { n_ = n < 1 ? 1 : n; }

    // The game pixel under a device pixel's coordinate.
    int ToGame(int device) const { return device >= 0 ? device / n_ : -((-device + n_ - 1) / n_); }
    // The game pixels that cover a length of device pixels.
    int GameLength(int device) const { return (device + n_ - 1) / n_; }
    TRect ToGame(const TRect& device) const {
        return {ToGame(device.left), ToGame(device.top), GameLength(device.width),
                GameLength(device.height)};
    }

    // Repaints what changed of `form` into `device`, the window's pixels, and
    // returns the device pixels that changed. At 1 the form paints straight
    // into them; otherwise into game pixels of the window's size in game
    // pixels, which are then copied as blocks.
    TRegion Repaint(TForm& form, Surface& device);

  private:
    int n_ = 1;
    Surface game_;
};
