// The animated-GIF control on its own: its two properties, frame delays, what
// a step does and does not do, painting, and the stored form of its animation.
#include "platform/FormDefinition.h"
#include "platform/Surface.h"
#include "support/Windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class Animator : public ::testing::Test {
  protected:
    Animator() {
        form.clientWidth = 40;
        form.clientHeight = 20;
        form.SetColor(clFuchsia);
        animator.SetBounds(3, 2, 1, 1);
        animator.SetTimerQueue(&time.timers);
    }
    void load(std::vector<int> delaysCs) {
        animator.SetImage(std::make_unique<SolidFrames>(std::move(delaysCs)));
        form.ClearDirty();
    }

    ManualTime time;
    TForm form;
    MemoryWindow window{form};
    TRxGIFAnimator& animator = form.CreateControl<TRxGIFAnimator>("RxGIFAnimator1");
};

TEST_F(Animator, TakesTheSizeOfItsAnimation) {
    load({100, 100});
    EXPECT_EQ(animator.BoundsRect(), (TRect{3, 2, 20, 10}));
}

TEST_F(Animator, FrameIndexIgnoresTheCurrentNegativeAndTooLargeValues) {
    load(SolutionDelaysCs());
    animator.SetFrameIndex(3);
    form.ClearDirty();
    for (int ignored : {3, -1, 13, 1000}) {
        animator.SetFrameIndex(ignored);
        EXPECT_EQ(animator.FrameIndex(), 3) << ignored;
        EXPECT_TRUE(form.DirtyRect().IsEmpty()) << ignored;
    }
    animator.SetFrameIndex(12);
    EXPECT_EQ(animator.FrameIndex(), 12);
    EXPECT_EQ(animator.NextDelayMs(), 2000);
    EXPECT_EQ(form.DirtyRect(), animator.BoundsRect());
}

TEST_F(Animator, AnimateToItsOwnValueDoesNothing) {
    load(SolutionDelaysCs());
    int starts = 0, stops = 0;
    animator.OnStart = [&](TObject*) { ++starts; };
    animator.OnStop = [&](TObject*) { ++stops; };
    animator.SetAnimate(false);
    EXPECT_FALSE(time.timers.NextDueMs());
    animator.SetAnimate(true);
    time.RunUntil(500);
    animator.SetAnimate(true); // must not begin a new wait
    time.RunUntil(1000);
    EXPECT_EQ(animator.FrameIndex(), 1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stops, 0);
}

TEST_F(Animator, ANewIndexSetsTheNextWaitNotTheRunningOne) {
    load(SolutionDelaysCs());
    animator.SetAnimate(true);
    time.RunUntil(300);
    animator.SetFrameIndex(12); // 2 s, but only from the next wait on
    time.RunUntil(999);
    EXPECT_EQ(animator.FrameIndex(), 12);
    time.RunUntil(1000);
    EXPECT_EQ(animator.FrameIndex(), 0);
    time.RunUntil(1999);
    EXPECT_EQ(animator.FrameIndex(), 0);
    time.RunUntil(2000);
    EXPECT_EQ(animator.FrameIndex(), 1);
}

TEST_F(Animator, DelaysAreTenTimesTheStoredValueWithinLimits) {
    struct Case {
        int storedCs, delayMs;
    };
    for (const Case c : {Case{0, 50},
                         {4, 50},
                         {5, 50},
                         {6, 60},
                         {100, 1000},
                         {200, 2000},
                         {1000, 10000},
                         {1001, 10000},
                         {65535, 10000}}) {
        load({c.storedCs, 100});
        EXPECT_EQ(animator.FrameDelayMs(0), c.delayMs) << c.storedCs;
        EXPECT_EQ(animator.NextDelayMs(), c.delayMs) << c.storedCs;
    }
}

TEST_F(Animator, WithFewerThanTwoFramesTheClockNeverRuns) {
    for (const std::vector<int>& delays : {std::vector<int>{}, std::vector<int>{100}}) {
        load(delays);
        EXPECT_EQ(animator.FrameDelayMs(0), 0);
        animator.SetAnimate(true);
        EXPECT_FALSE(time.timers.NextDueMs()) << delays.size();
        time.RunUntil(time.Now() + 20000);
        EXPECT_EQ(animator.FrameIndex(), 0);
        animator.SetAnimate(false);
    }
}

TEST_F(Animator, AStepDoesNothingWhenHiddenOrWithoutAWindowButTheClockGoesOn) {
    load({100, 100, 100});
    animator.SetAnimate(true);
    animator.Hide();
    time.RunUntil(2500);
    EXPECT_EQ(animator.FrameIndex(), 0);
    animator.Show();
    form.SetWindow(nullptr);
    time.RunUntil(3500);
    EXPECT_EQ(animator.FrameIndex(), 0);
    form.SetWindow(&window);
    // The waits kept their rhythm: the next step is at 4000.
    time.RunUntil(3999);
    EXPECT_EQ(animator.FrameIndex(), 0);
    time.RunUntil(4000);
    EXPECT_EQ(animator.FrameIndex(), 1);
}

TEST_F(Animator, LoopsAndStopsOnFrameZeroWithoutLoop) {
    load({100, 100, 100});
    animator.SetAnimate(true);
    time.RunUntil(3000);
    EXPECT_EQ(animator.FrameIndex(), 0);
    animator.SetLoop(false);
    time.RunUntil(6000);
    EXPECT_EQ(animator.FrameIndex(), 0);
    EXPECT_FALSE(animator.Animate());
    EXPECT_FALSE(time.timers.NextDueMs());
}

TEST_F(Animator, EachStepRepaintsItsAreaWithTheNextComposedFrame) {
    load({100, 100, 100});
    animator.SetAnimate(true);
    Surface s(40, 20, clBlack);
    const SolidFrames frames({100, 100, 100});
    for (int k : {1, 2, 0}) {
        time.RunUntil(time.Now() + 1000);
        ASSERT_EQ(animator.FrameIndex(), k);
        EXPECT_EQ(form.DirtyRect(), animator.BoundsRect());
        form.PaintTo(s, form.DirtyRect());
        form.ClearDirty();
        Surface expected(40, 20, clBlack);
        frames.DrawComposed(expected, 3, 2, k);
        EXPECT_EQ(s.Pixels(), expected.Pixels()) << "frame " << k;
    }
}

// An Image.Data block holding `gif`, with its lengths as stored.
std::vector<std::uint8_t> ImageDataBlock(const std::vector<std::uint8_t>& gif) {
    std::vector<std::uint8_t> b = {10,  'I', 'm', 'a', 'g', 'e', '.', 'D', 'a', 't', 'a', // name
                                   0x0A}; // raw bytes
    auto le32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    le32(static_cast<std::uint32_t>(gif.size() + 4)); // block length
    le32(static_cast<std::uint32_t>(gif.size()));     // GIF length M
    b.insert(b.end(), gif.begin(), gif.end());
    return b;
}

TEST(StoredAnimation, AnEmptyStreamLeavesNoFrames) {
    TForm form;
    auto& a = form.CreateControl<TRxGIFAnimator>("A");
    ReadStoredAnimation(a, ImageDataBlock({}));
    EXPECT_EQ(a.FrameCount(), 0);
}

TEST(StoredAnimation, RejectsAMalformedEnvelopeSayingWhy) {
    const std::vector<std::uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 0x3B};
    struct Case {
        const char* what;
        std::vector<std::uint8_t> block;
    };
    std::vector<Case> cases;
    auto block = ImageDataBlock(gif);
    cases.push_back({"too short", {block.begin(), block.begin() + 15}});
    auto renamed = block;
    renamed[1] = 'X';
    cases.push_back({"not Image.Data", renamed});
    auto retyped = block;
    retyped[11] = 0x06;
    cases.push_back({"not a block of raw bytes", retyped});
    auto cut = block;
    cut.pop_back();
    cases.push_back({"past the end", cut});
    auto trailing = block;
    trailing.push_back(0);
    cases.push_back({"follow the GIF", trailing});
    auto lengths = block;
    lengths[12] += 1;
    cases.push_back({"block length", lengths});
    auto huge = block;
    huge[16 + 3] = 0xFF; // M near 4 GiB
    cases.push_back({"past the end", huge});

    TForm form;
    auto& a = form.CreateControl<TRxGIFAnimator>("A");
    for (const Case& c : cases) {
        try {
            ReadStoredAnimation(a, c.block);
            ADD_FAILURE() << "accepted: " << c.what;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
        }
    }
}

} // namespace
