// A host tool used by the page's build: it writes the game's own tables that
// the page's script needs before the game has started, as a script put in the
// page beside it (cmake/WebPage.cmake). The page keeps a key from the browser
// or leaves it at the moment it is pressed, so it cannot wait to ask the game.
//
//   make_page_tables <out.js>
#include "platform/toolkit/Input.h"
#include "platform/web/WebPage.h"

#include <cstdio>
#include <string>

namespace {

std::string HandledKeyCodes() {
    std::string codes;
    for (const TKeyRange& range : HandledKeys)
        for (int key = range.first; key <= range.last; ++key)
            codes += (codes.empty() ? "" : ", ") + std::to_string(key);
    return codes;
}

// The title-bar actions by the names the page's script gives its buttons.
std::string TitleActions() {
    const struct {
        const char* name;
        TitleAction action;
    } actions[] = {{"minimise", TitleAction::Minimise},
                   {"maximise", TitleAction::Maximise},
                   {"close", TitleAction::Close},
                   {"restore", TitleAction::Restore}};
    std::string text;
    for (const auto& a : actions)
        text += std::string(text.empty() ? "" : ", ") + a.name + ": " +
                std::to_string(static_cast<int>(a.action));
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_page_tables <out.js>\n");
        return 2;
    }
    const std::string script =
        "// Written from the game's sources when the page is built: the keys the game\n"
        "// handles (Input.h) by their legacy key codes, the title-bar actions (WebPage.h).\n"
        "const PasserivePageTables = {\n"
        "    handledKeys: new Set([" +
        HandledKeyCodes() + "]),\n    titleAction: {" + TitleActions() + "},\n};\n";
    std::FILE* out = std::fopen(argv[1], "wb");
    bool written = out && std::fwrite(script.data(), 1, script.size(), out) == script.size();
    if (out && std::fclose(out) != 0) written = false;
    if (!written) {
        std::fprintf(stderr, "make_page_tables: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
