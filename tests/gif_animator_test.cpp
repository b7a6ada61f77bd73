// The animated-GIF control on its own: its two properties, frame delays, what
// a step does and does not do, and painting.
#include "platform/drawing/Surface.h"
#include "platform/headless/HeadlessDesktop.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/RxGIFAnimator.h"
#include "support/SolidAnimation.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// giflib calls this for each piece of output and expects back the number of bytes taken; a smaller
// number counts as a write error. The vector arrives through UserData, which EGifOpen fills from
// its first argument.
int AppendBytes(GifFileType* gif, const GifByteType* data, int count) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + count);
    return count;
}

// A 4 x 2 screen whose background is lime, with one red frame over its left
// three columns, the second pixel of its top row transparent:
//
//   r . r -        r red, . transparent, - never covered
//   r r r -
TGIFImage SeeThroughPicture() {
    std::vector<std::uint8_t> stream;
    int error = 0;
    // The encoder keeps the address of `stream`, so the vector must stay in place until
    // EGifCloseFile has written the last bytes.
    GifFileType* gif = EGifOpen(&stream, AppendBytes, &error);
    EGifSetGifVersion(gif, true);
    // Colour 3, blue, marks the see-through pixel. Letters has no letter for blue, so if that
    // pixel were painted as stored it would read as '?' and fail the comparison.
    GifColorType colours[4] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    ColorMapObject* map = GifMakeMapObject(4, colours);
    // The arguments after the size are the colour resolution, 8 bits, and the background index, 2,
    // which is lime. giflib copies the map, so this function still owns `map` and frees it below.
    EGifPutScreenDesc(gif, 4, 2, 8, 2, map);
    // In order: no disposal asked for, no wait for user input, a delay of 100 hundredths of a
    // second, and transparent index 3.
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 100, 3};
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    // A graphic control extension applies to the image that follows it, so it has to be written
    // before the image descriptor.
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
    // The frame is 3 wide on a screen 4 wide, which leaves the last column uncovered. Without a
    // local map its indices refer to the screen's table.
    EGifPutImageDesc(gif, 0, 0, 3, 2, false, nullptr);
    GifPixelType rows[2][3] = {{1, 3, 1}, {1, 1, 1}};
    for (auto& row : rows)
        EGifPutLine(gif, row, 3);
    // Closing writes the trailer byte and frees `gif`. Only after this is `stream` a complete GIF
    // that can be loaded.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    TGIFImage image;
    image.LoadFromStream(stream);
    return image;
}

// The pixels of `s` as rows of letters: f fuchsia, r red, g lime, ? anything else.
std::vector<std::string> Letters(const Surface& s) {
    std::vector<std::string> rows;
    for (int y = 0; y < s.Height(); ++y) {
        std::string row;
        for (int x = 0; x < s.Width(); ++x) {
            const TColor c = s.Pixel(x, y);
            row += c == clFuchsia ? 'f' : c == clRed ? 'r' : c == clLime ? 'g' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// The members are initialised in the order they are declared, and each needs the ones above it:
// the application takes the desktop, CreateBareForm writes `created` through `app`, and the
// animator is created on the form. Moving `created` below `form` would read and write it before
// its own initialiser has run.
class Animator : public ::testing::Test {
  protected:
    Animator() {
        form.clientWidth = 40;
        form.clientHeight = 20;
        form.SetColor(clFuchsia);
        // The 1 x 1 size is only a placeholder: AutoSize is on by default, so loading a 20 x 10
        // animation enlarges the control, which still fits in the 40 x 20 form.
        animator.SetBounds(3, 2, 1, 1);
    }
    void load(std::vector<int> delaysCs) {
        animator.SetImage(SolidAnimation(delaysCs));
        // Loading marks areas for repainting; clearing them lets a test see only what its own
        // later calls make dirty.
        form.ClearDirty();
    }

    // A bare form, the application's main window, never shown.
    TForm& CreateBareForm() {
        app.CreateForm(created);
        return *created;
    }

    HeadlessDesktop desktop;
    TForm* created = nullptr;
    TApplication app{desktop, "passerive"};
    TForm& form = CreateBareForm();
    TRxGIFAnimator& animator = form.CreateControl<TRxGIFAnimator>("RxGIFAnimator1");
};

TEST_F(Animator, OffersItsSettingsWithTheirDefaults) {
    const TRxGIFAnimator& a = animator;
    const struct {
        const char* name;
        // Flags are held as int so that they share one table with the frame index.
        int value, byDefault;
    } settings[] = {
        {"AutoSize", a.AutoSize(), true},       {"Loop", a.Loop(), true},
        {"Transparent", a.Transparent(), true}, {"Center", a.Center(), false},
        {"Stretch", a.Stretch(), false},        {"AsyncDrawing", a.AsyncDrawing(), false},
        {"Animate", a.Animate(), false},        {"FrameIndex", a.FrameIndex(), 0},
    };
    for (const auto& s : settings)
        EXPECT_EQ(s.value, s.byDefault) << s.name;
}

TEST_F(Animator, RaisesItsFourEvents) {
    std::string raised;
    // A wrong sender adds "c?" instead of "C", so the one string comparison at the end checks the
    // sender as well as the order.
    animator.OnChange = [&](TObject* sender) { raised += sender == &animator ? "C" : "c?"; };
    animator.OnFrameChanged = [&](TObject*) { raised += "F"; };
    animator.OnStart = [&](TObject*) { raised += "S"; };
    animator.OnStop = [&](TObject*) { raised += "T"; };
    load({100, 100, 100}); // the animation changes
    animator.SetAnimate(true);
    desktop.RunUntil(app, 1000); // a step
    animator.SetFrameIndex(2);
    animator.SetFrameIndex(2); // no change, no event
    animator.SetAnimate(false);
    // C comes from the load, S from starting, the first F from the step at 1000 ms, the second F
    // from the jump to frame 2, and T from stopping. Neither the step nor the jump raises
    // OnChange.
    EXPECT_EQ(raised, "CSFFT");
}

// Where each setting puts the see-through picture in an 8 x 4 control at
// (2, 1) of a fuchsia window.
TEST_F(Animator, DrawsThePictureAsItsSettingsSay) {
    // The picture is 4 x 2 in a control of 8 x 4. Centring moves it by (8 - 4) / 2 = 2 and (4 - 2)
    // / 2 = 1, from (2, 1) to (4, 2); stretching turns each pixel into a 2 x 2 block.
    const struct {
        const char* name;
        std::function<void(TRxGIFAnimator&)> set;
        std::vector<std::string> rows;
    } cases[] = {
        // clang-format off
        {"defaults: see-through pixels show the window",
         [](TRxGIFAnimator&) {},
         {"ffffffffffff",
          "ffrfrfffffff",
          "ffrrrfffffff",
          "ffffffffffff",
          "ffffffffffff",
          "ffffffffffff"}},
        {"not transparent: they show the background colour",
         [](TRxGIFAnimator& a) { a.SetTransparent(false); },
         {"ffffffffffff",
          "ffrgrgffffff",
          "ffrrrgffffff",
          "ffffffffffff",
          "ffffffffffff",
          "ffffffffffff"}},
        {"centred",
         [](TRxGIFAnimator& a) { a.SetCenter(true); },
         {"ffffffffffff",
          "ffffffffffff",
          "ffffrfrfffff",
          "ffffrrrfffff",
          "ffffffffffff",
          "ffffffffffff"}},
        {"stretched",
         [](TRxGIFAnimator& a) { a.SetStretch(true); },
         {"ffffffffffff",
          "ffrrffrrffff",
          "ffrrffrrffff",
          "ffrrrrrrffff",
          "ffrrrrrrffff",
          "ffffffffffff"}},
        {"stretched, not transparent",
         [](TRxGIFAnimator& a) {
             a.SetStretch(true);
             a.SetTransparent(false);
         },
         {"ffffffffffff",
          "ffrrggrrggff",
          "ffrrggrrggff",
          "ffrrrrrrggff",
          "ffrrrrrrggff",
          "ffffffffffff"}},
        {"drawn asynchronously: no difference",
         [](TRxGIFAnimator& a) { a.SetAsyncDrawing(true); },
         {"ffffffffffff",
          "ffrfrfffffff",
          "ffrrrfffffff",
          "ffffffffffff",
          "ffffffffffff",
          "ffffffffffff"}},
        // clang-format on
    };
    for (const auto& c : cases) {
        TForm f;
        f.clientWidth = 12;
        f.clientHeight = 6;
        f.SetColor(clFuchsia);
        auto& a = f.CreateControl<TRxGIFAnimator>("RxGIFAnimator1");
        // With AutoSize left on, the control would shrink to the picture's 4 x 2, and centring or
        // stretching would have no room to show.
        a.SetAutoSize(false);
        a.SetBounds(2, 1, 8, 4);
        a.SetImage(SeeThroughPicture());
        c.set(a);
        // Black reads as '?', so a pixel that the form fails to paint cannot pass for the fuchsia
        // window.
        Surface s(12, 6, clBlack);
        f.PaintTo(s, s.Bounds());
        EXPECT_EQ(Letters(s), c.rows) << c.name;
    }
}

TEST_F(Animator, TakesTheSizeOfItsAnimation) {
    load({100, 100});
    EXPECT_EQ(animator.BoundsRect(), (TRect{3, 2, 20, 10}));
}

TEST_F(Animator, FrameIndexIgnoresTheCurrentNegativeAndTooLargeValues) {
    load(SolutionDelaysCs());
    animator.SetFrameIndex(3);
    form.ClearDirty();
    // The current index, one below the range, one past the last frame (12), and one far beyond it.
    // None may even cause a repaint.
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
    EXPECT_FALSE(app.NextDueMs());
    animator.SetAnimate(true);
    // The first wait runs from 0 to 1000 ms. Had the second SetAnimate(true) begun a new one at
    // 500, the step would come at 1500 and the index would still be 0 at 1000.
    desktop.RunUntil(app, 500);
    animator.SetAnimate(true); // must not begin a new wait
    desktop.RunUntil(app, 1000);
    EXPECT_EQ(animator.FrameIndex(), 1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stops, 0);
}

TEST_F(Animator, ANewIndexSetsTheNextWaitNotTheRunningOne) {
    load(SolutionDelaysCs());
    animator.SetAnimate(true);
    desktop.RunUntil(app, 300);
    // The wait begun at 0 still ends at 1000, where the step goes from the last frame, 12, round
    // to 0. Frame 0's own delay of 1 s then sets the next step at 2000.
    animator.SetFrameIndex(12); // 2 s, but only from the next wait on
    desktop.RunUntil(app, 999);
    EXPECT_EQ(animator.FrameIndex(), 12);
    desktop.RunUntil(app, 1000);
    EXPECT_EQ(animator.FrameIndex(), 0);
    desktop.RunUntil(app, 1999);
    EXPECT_EQ(animator.FrameIndex(), 0);
    desktop.RunUntil(app, 2000);
    EXPECT_EQ(animator.FrameIndex(), 1);
}

TEST_F(Animator, DelaysAreTenTimesTheStoredValueWithinLimits) {
    struct Case {
        int storedCs, delayMs;
    };
    // Five hundredths and below give the minimum of 50 ms, and 1000 and above the maximum of 10 s;
    // between them the value is multiplied by ten. 65535 is the largest delay the two-byte GIF
    // field can hold.
    for (const Case c : {Case{0, 50},
                         {4, 50},
                         {5, 50},
                         {6, 60},
                         {100, 1000},
                         {200, 2000},
                         {1000, 10000},
                         {1001, 10000},
                         {65535, 10000}}) {
        // The second frame is there because an animation of fewer than two frames reports a delay
        // of 0.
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
        EXPECT_FALSE(app.NextDueMs()) << delays.size();
        // Twenty seconds is twice the longest possible delay, counted from the present time
        // because the desktop's clock carries on from one pass to the next.
        desktop.RunUntil(app, desktop.ManualTime().NowMs() + 20000);
        EXPECT_EQ(animator.FrameIndex(), 0);
        // Without this the next pass would find Animate already true, and setting it again would
        // do nothing.
        animator.SetAnimate(false);
    }
}

TEST_F(Animator, AStepDoesNothingWhenHiddenOrWithoutAWindowButTheClockGoesOn) {
    load({100, 100, 100});
    animator.SetAnimate(true);
    animator.Hide();
    // The steps due at 1000 and 2000 pass without effect while the control is hidden.
    desktop.RunUntil(app, 2500);
    EXPECT_EQ(animator.FrameIndex(), 0);
    animator.Show();
    form.SetHost(nullptr, &app.Timers()); // the window goes, the timers stay
    desktop.RunUntil(app, 3500);
    EXPECT_EQ(animator.FrameIndex(), 0);
    // The window is back at 3500, after the step due at 3000 was skipped. A wait begun afresh here
    // would end at 4500 instead of 4000.
    form.SetHost(&app, &app.Timers());
    // The waits kept their rhythm: the next step is at 4000.
    desktop.RunUntil(app, 3999);
    EXPECT_EQ(animator.FrameIndex(), 0);
    desktop.RunUntil(app, 4000);
    EXPECT_EQ(animator.FrameIndex(), 1);
}

TEST_F(Animator, LoopsAndStopsOnFrameZeroWithoutLoop) {
    load({100, 100, 100});
    animator.SetAnimate(true);
    desktop.RunUntil(app, 3000);
    EXPECT_EQ(animator.FrameIndex(), 0);
    // The first round went to frames 1, 2 and 0 at 1000, 2000 and 3000. The second does the same
    // up to 6000, but on reaching frame 0 it now stops and leaves no timer behind.
    animator.SetLoop(false);
    desktop.RunUntil(app, 6000);
    EXPECT_EQ(animator.FrameIndex(), 0);
    EXPECT_FALSE(animator.Animate());
    EXPECT_FALSE(app.NextDueMs());
}

TEST_F(Animator, EachStepRepaintsItsAreaWithTheNextComposedFrame) {
    load({100, 100, 100});
    animator.SetAnimate(true);
    Surface s(40, 20, clBlack);
    // Frame 0 is painted in full first, since the loop then paints only dirty areas onto the same
    // surface. Clipping to the control leaves the rest black, as in `expected`.
    form.PaintTo(s, animator.BoundsRect());
    form.ClearDirty();
    for (int k : {1, 2, 0}) {
        desktop.RunUntil(app, desktop.ManualTime().NowMs() + 1000);
        ASSERT_EQ(animator.FrameIndex(), k);
        // Only what the new frame changes is painted again: its rectangle, and
        // back at frame 0, what the others had covered.
        EXPECT_EQ(form.DirtyRect(),
                  (k == 0 ? SolidRect(1).Union(SolidRect(2)) : SolidRect(k)).Offset(3, 2));
        form.PaintTo(s, form.DirtyRect());
        form.ClearDirty();
        Surface expected(40, 20, clBlack);
        expected.FillRect({3, 2, 20, 10}, SolidColour(0));
        // Frames build on one another: frame 2 shows the base colour with rectangles 1 and 2 laid
        // over it in that order.
        for (int j = 1; j <= k; ++j)
            expected.FillRect(SolidRect(j).Offset(3, 2), SolidColour(j));
        // The whole surface is compared, so a dirty area that is too small shows up as stale
        // pixels from the frame before.
        EXPECT_EQ(s.Pixels(), expected.Pixels()) << "frame " << k;
    }
}

// Two controls play one image, each at its own frame: the image is shared,
// the pictures are each control's own.
TEST_F(Animator, TwoControlsPlayOneImageEachAtItsOwnFrame) {
    const auto image = std::make_shared<const TGIFImage>(SolidAnimation({100, 100, 100}));
    TRxGIFAnimator& other = form.CreateControl<TRxGIFAnimator>("RxGIFAnimator2");
    // Both controls have the same place, so one set of expected rectangles serves for both.
    other.SetBounds(3, 2, 1, 1);
    animator.SetImage(image);
    other.SetImage(image);
    EXPECT_EQ(&animator.Image(), &other.Image());
    animator.SetFrameIndex(1);
    other.SetFrameIndex(2);
    // On the second turn each control paints after the other has painted a different frame, which
    // would reveal a composed picture kept in common.
    for (int turn = 0; turn < 2; ++turn)
        for (const TRxGIFAnimator* control : {&animator, &other}) {
            Surface s(40, 20, clBlack), expected(40, 20, clBlack);
            control->Paint(s);
            expected.FillRect({3, 2, 20, 10}, SolidColour(0));
            for (int j = 1; j <= control->FrameIndex(); ++j)
                expected.FillRect(SolidRect(j).Offset(3, 2), SolidColour(j));
            EXPECT_EQ(s.Pixels(), expected.Pixels()) << control->Name() << ", turn " << turn;
        }
}

} // namespace
