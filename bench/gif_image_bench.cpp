// The cost of one step of the solution animation: composing the next frame's
// picture from the one before and drawing what changed into the window's
// pixels. The solution window steps once a second, so a step of t
// milliseconds costs t / 10 per cent of one core.
#include "art/Animation.h"
#include "platform/drawing/Surface.h"
#include "platform/pictures/GifComposer.h"
#include "platform/pictures/GifImage.h"

#include <benchmark/benchmark.h>

namespace {

const TGIFImage& Animation() {
    static const TGIFImage image = [] {
        TGIFImage i;
        ReadStoredGIFImage(i, art::SolutionAnimationData());
        return i;
    }();
    return image;
}

// Steps round the loop as the player does: 0, 1, ..., 12, 0, ...
void BM_AnimationStep(benchmark::State& state) {
    const TGIFImage& image = Animation();
    GifComposer composer(image);
    Surface window(758, 501, clSilver);
    int k = 0;
    for (auto _ : state) {
        k = (k + 1) % image.FrameCount();
        for (const TRect& box : composer.ChangedBoxes(k)) {
            ClipScope clip(window, box.Offset(1, 0));
            composer.DrawFrame(window, 1, 0, k);
        }
        benchmark::DoNotOptimize(window.Pixels().data());
    }
}
BENCHMARK(BM_AnimationStep)->Unit(benchmark::kMicrosecond);

// Reading the stored block at start-up: every frame decoded.
void BM_ReadStoredAnimation(benchmark::State& state) {
    for (auto _ : state) {
        TGIFImage image;
        ReadStoredGIFImage(image, art::SolutionAnimationData());
        benchmark::DoNotOptimize(image.FrameCount());
    }
}
BENCHMARK(BM_ReadStoredAnimation)->Unit(benchmark::kMillisecond);

// Finding what each step changes, once, at the first step.
void BM_FindChanges(benchmark::State& state) {
    for (auto _ : state) {
        TGIFImage image;
        ReadStoredGIFImage(image, art::SolutionAnimationData());
        benchmark::DoNotOptimize(GifComposer(image).ChangedBoxes(0).size());
    }
}
BENCHMARK(BM_FindChanges)->Unit(benchmark::kMillisecond);

} // namespace
