// The main window rendered whole at the start, after a win and after a loss,
// against images checked in beside the tests. Any change of a pixel fails;
// regenerate on purpose only (see tests/support/Golden.h).
#include "support/Board.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

namespace {

struct GoldenCase {
    const char* name;
    std::vector<std::string> clicks;
};

TEST(Golden, TheBoardLooksExactlyAsRecorded) {
    const GoldenCase cases[] = {
        {"board-start", {}},
        {"board-won", WinningClicks()},
        // The ferryman rows off alone: all four pairs are left together, and
        // the four messages stand one above the other.
        {"board-lost", {"Image1"}},
    };
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.name);
        Board b;
        b.Form().Activate(); // the active window: the replay button shows its focus
        b.Play(c.clicks);
        EXPECT_EQ(CompareWithGolden(RenderForm(b.Form()), c.name), "");
    }
}

} // namespace
