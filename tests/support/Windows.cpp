/*
 * Acts out a desktop for tests: form visibility and activation without a real window, timers on a
 * clock moved by hand, and frames composed by painting.
 */
#include "support/Windows.h"

#include "platform/Surface.h"

void MemoryWindow::Show() {
    form_.SetVisibleFlag(true);
    if (!form_.Active()) form_.Activate();
}

void MemoryWindow::Hide() {
    form_.SetVisibleFlag(false);
    form_.Deactivate();
}

void ManualTime::RunUntil(std::int64_t ms) {
    while (auto due = timers.NextDueMs()) {
        if (*due > ms) break;
        // An overdue timer runs at the current time, since the clock must not go back.
        if (*due > clock.NowMs()) clock.Set(*due);
        timers.RunDue();
    }
    clock.Set(ms);
    timers.RunDue();
}

void SolidFrames::DrawComposed(Surface& surface, int x, int y, int index) const {
    surface.FillRect({x, y, width_, height_}, FrameColour(0));
    for (int k = 1; k <= index; ++k)
        surface.FillRect(FrameRect(k).Offset(x, y), FrameColour(k));
}

std::vector<int> SolutionDelaysCs() {
    std::vector<int> delays(13, 100);
    delays[12] = 200;
    return delays;
}
