// Labels size themselves to their captions: the main window's labels against
// the sizes the window was laid out with, and multi-line captions.
#include "platform/drawing/Text.h"
#include "support/Board.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct SizeCase {
    const char* name;
    int width, height;
    int widthTolerance; // the outline face's departure, as the README records it
};

TEST(Label, MainWindowLabelsTakeTheSizesTheWindowWasLaidOutWith) {
    const SizeCase cases[] = {
        {"Label6", 6, 13, 0},   {"Label7", 35, 13, 0},  {"Label1", 197, 24, 5},
        {"Label2", 205, 24, 7}, {"Label3", 234, 24, 5}, {"Label4", 240, 24, 5},
        {"Label5", 153, 37, 2},
    };
    Board b;
    for (const SizeCase& c : cases) {
        const TRect& r = b.At(c.name).BoundsRect();
        EXPECT_LE(std::abs(r.width - c.width), c.widthTolerance) << c.name << " " << r.width;
        EXPECT_EQ(r.height, c.height) << c.name;
    }
}

TEST(Label, KeepsItsLeftAndTopAsItsCaptionChanges) {
    Board b;
    TLabel& count = *b.Form().Label6;
    for (const char* caption : {"7", "12", "1000", "", "0"}) {
        count.SetCaption(caption);
        EXPECT_EQ(count.Left(), 13);
        EXPECT_EQ(count.Top(), 45);
        EXPECT_EQ(count.Width(), TextLineWidth(count.Font(), caption)) << caption;
        EXPECT_EQ(count.Height(), 13);
    }
}

TEST(Label, SplitsItsCaptionIntoLinesAtACarriageReturn) {
    TForm f;
    f.clientWidth = 200;
    f.clientHeight = 60;
    f.SetColor(clNavy);
    TLabel& label = f.CreateControl<TLabel>("Label1");
    label.SetBounds(4, 4, 0, 0);
    label.SetFont({.name = "MS Sans Serif", .height = 13, .bold = false, .color = clAqua});
    label.SetCaption("une ch\xE8vre\rmais");
    EXPECT_EQ(label.BoundsRect(), (TRect{4, 4, TextLineWidth(label.Font(), "une ch\xE8vre"), 32}));
    // The second line starts at the left edge, one line lower; no glyph for the return.
    Surface expected(200, 60, clNavy);
    DrawTextLine(expected, 4, 4, label.Font(), "une ch\xE8vre", clAqua);
    DrawTextLine(expected, 4, 20, label.Font(), "mais", clAqua);
    EXPECT_EQ(RenderForm(f).Pixels(), expected.Pixels());
}

} // namespace
