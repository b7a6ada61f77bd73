// What the main window tells assistive technology after the given clicks, as
// the toolkit describes it in memory: the screen reader's end-to-end test
// compares the real program's accessible tree with it.
//
//   describe_board NAME...   plays the clicks on an active main window and
//                            prints its title, then one line an item:
//                            ROLE<tab>LEFT TOP WIDTH HEIGHT<tab>ANNOUNCED<tab>TEXT
//                            (role button, picture or text; text in UTF-8)
#include "platform/drawing/Windows1252.h"
#include "platform/toolkit/Accessibility.h"
#include "support/Board.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    try {
        Board board;
        TForm1& form = board.Form();
        // The real window is active, with the replay button focused.
        form.Activate();
        board.Play({argv + 1, argv + argc});
        const TAccessibleForm described = DescribeAccessibly(form);
        std::printf("%s\n", Utf8FromWindows1252(described.title).c_str());
        static constexpr const char* Roles[] = {"button", "picture", "text"};
        for (const TAccessibleItem& item : described.items)
            std::printf("%s\t%d %d %d %d\t%d\t%s\n", Roles[static_cast<int>(item.role)],
                        item.bounds.left, item.bounds.top, item.bounds.width, item.bounds.height,
                        item.announced ? 1 : 0, Utf8FromWindows1252(item.text).c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "describe_board: %s\n", e.what());
        return 1;
    }
}
