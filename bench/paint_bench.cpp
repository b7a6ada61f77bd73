// How long the main window takes to paint: the whole window, and what one
// click leaves to repaint.
#include "game/Unit1.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct MainWindow {
    MainWindow() : form(std::make_unique<TForm1>(nullptr)) {
        Form1 = form.get();
        form->Activate();
    }
    ~MainWindow() { Form1 = nullptr; }
    std::unique_ptr<TForm1> form;
};

void Click(TForm& f, const TControl& c) {
    const TRect& r = c.BoundsRect();
    f.MouseDown(TMouseButton::mbLeft, r.left + r.width / 2, r.top + r.height / 2);
    f.MouseUp(TMouseButton::mbLeft, r.left + r.width / 2, r.top + r.height / 2);
}

void FullRepaint(benchmark::State& state) {
    MainWindow w;
    Surface screen(w.form->WindowWidth(), w.form->WindowHeight());
    for (auto _ : state) {
        w.form->PaintTo(screen, screen.Bounds());
        benchmark::DoNotOptimize(screen.Pixels().data());
    }
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMicrosecond);

// A piece goes into the boat and comes back out, and each click's dirty part
// is repainted: the figure is for two clicks and two repaints.
void RepaintAfterClick(benchmark::State& state) {
    MainWindow w;
    TForm1& f = *w.form;
    Surface screen(f.WindowWidth(), f.WindowHeight());
    f.PaintTo(screen, screen.Bounds());
    f.ClearDirty();
    for (auto _ : state) {
        for (const TControl* piece :
             {static_cast<TControl*>(f.chevred), static_cast<TControl*>(f.chevrepd)}) {
            Click(f, *piece);
            f.PaintTo(screen, f.DirtyRect());
            f.ClearDirty();
        }
        benchmark::DoNotOptimize(screen.Pixels().data());
    }
}
BENCHMARK(RepaintAfterClick)->Unit(benchmark::kMicrosecond);

// The window colour changes at the end of a game: everything is repainted.
void RepaintAfterColourChange(benchmark::State& state) {
    MainWindow w;
    TForm1& f = *w.form;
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
