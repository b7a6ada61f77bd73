// How long the main window takes to paint: the whole window, and what one
// click leaves to repaint. The window is active, as the program's main window
// is while it is played, so the replay button shows its focus.
#include "support/Board.h"

#include <benchmark/benchmark.h>

namespace {

void FullRepaint(benchmark::State& state) {
    Board board;
    TForm1& f = board.Form();
    f.Activate();
    Surface screen(f.WindowWidth(), f.WindowHeight());
    for (auto _ : state) {
        f.PaintTo(screen, screen.Bounds());
        benchmark::DoNotOptimize(screen.Pixels().data());
    }
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMicrosecond);

// A piece goes into the boat and comes back out, and each click's dirty part
// is repainted: the figure is for two clicks and two repaints.
void RepaintAfterClick(benchmark::State& state) {
    Board board;
    TForm1& f = board.Form();
    f.Activate();
    Surface screen(f.WindowWidth(), f.WindowHeight());
    f.PaintTo(screen, screen.Bounds());
    f.ClearDirty();
    for (auto _ : state) {
        for (const TControl* piece :
             {static_cast<TControl*>(f.chevred), static_cast<TControl*>(f.chevrepd)}) {
            board.Click(*piece);
            f.PaintTo(screen, f.DirtyRect());
            f.ClearDirty();
        }
        benchmark::DoNotOptimize(screen.Pixels().data());
    }
}
BENCHMARK(RepaintAfterClick)->Unit(benchmark::kMicrosecond);

// The window colour changes at the end of a game: everything is repainted.
void RepaintAfterColourChange(benchmark::State& state) {
    Board board;
    TForm1& f = board.Form();
    f.Activate();
    Surface screen(f.WindowWidth(), f.WindowHeight());
    bool black = false;
    for (auto _ : state) {
        f.SetColor((black = !black) ? clBlack : clBlue);
        f.PaintTo(screen, f.DirtyRect());
        f.ClearDirty();
        benchmark::DoNotOptimize(screen.Pixels().data());
    }
}
BENCHMARK(RepaintAfterColourChange)->Unit(benchmark::kMicrosecond);

} // namespace
