// One step of the solution window as the program runs it: the clock's timer
// fires, the control moves to the next frame and composes its picture, the
// form repaints the control's area with the heading and the exit icon over it,
// and the window presents the pixels (in memory here; the SDL backend's upload
// comes on top). The window steps about once a second.
#include "game/Unit1.h"
#include "game/Unit2.h"
#include "game/Unit3.h"
#include "game/app.h"
#include "platform/headless/HeadlessDesktop.h"
#include "platform/toolkit/Application.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SolutionWindowStep(benchmark::State& state) {
    HeadlessDesktop desktop;
    TApplication app(desktop, "passerive");
    CreatePasseriveForms(app);
    Form3->Show();
    HeadlessWindow& window = *desktop.windows.at(2);
    window.Present();
    for (auto _ : state) {
        desktop.RunUntil(app, *app.NextDueMs());
        window.Present();
        benchmark::DoNotOptimize(window.Screen().Pixels().data());
    }
    state.counters["frame"] = Form3->RxGIFAnimator1->FrameIndex();
}
BENCHMARK(BM_SolutionWindowStep)->Unit(benchmark::kMicrosecond);

} // namespace
