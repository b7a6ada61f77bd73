// A host tool used by the page's build: it writes the game's own tables that
// the page's script needs before the game has started, as a script put in the
// page beside it (cmake/WebPage.cmake). The page keeps a key from the browser
// or leaves it at the moment it is pressed, so it cannot wait to ask the game.
// With them, every message between the page and the worker by its fields
// (PageProtocol.h), which the page reads and the build checks both sides by.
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

// Each message of `table` as `op: [field, ...]`.
template <std::size_t N> std::string Messages(const PageProtocol::Message (&table)[N]) {
    std::string text;
    for (const PageProtocol::Message& m : table) {
        text += std::string("\n        '") + m.op + "': [";
        for (std::size_t i = 0; i < m.FieldCount(); ++i)
            text += std::string(i ? ", '" : "'") + m.fields[i].name + "'";
        text += "],";
    }
    return text;
}

std::string Protocol() {
    return "{\n    commands: {" + Messages(PageProtocol::Commands) + "\n    },\n    inputs: {" +
           Messages(PageProtocol::Inputs) + "\n    },\n    workerMessages: {" +
           Messages(PageProtocol::WorkerMessages) + "\n    },\n    pageReports: {" +
           Messages(PageProtocol::PageReports) + "\n    },\n}";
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
        HandledKeyCodes() + "]),\n    titleAction: {" + TitleActions() + "},\n};\n" +
        "// Every message between the page and the game's worker, each one's fields by\n"
        "// name (PageProtocol.h).\n"
        "const PasseriveProtocol = " +
        Protocol() + ";\n";
    std::FILE* out = std::fopen(argv[1], "wb");
    bool written = out && std::fwrite(script.data(), 1, script.size(), out) == script.size();
    if (out && std::fclose(out) != 0) written = false;
    if (!written) {
        std::fprintf(stderr, "make_page_tables: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
