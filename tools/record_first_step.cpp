// A host tool used by the page's build: the game's first step in the page,
// recorded. It is the game's entry for the page (main_web.cpp) with its
// backend, linked here with this page of its own in place of the worker's
// messages: it keeps what the game's first step sends (the commands that make,
// place, show and activate the main window, and the pixels of its first
// paint) with the application icon, and ends once that step is sent. The page
// replays them before the game has loaded, so that it shows the board at once
// and the game's own first paint, when it comes, changes no pixel. Each
// command is written as the worker sends it, {op, ...fields}, its fields named
// by PageProtocol.h; write_first_step.py makes the page's script of them.
//
//   record_first_step    writes start.json, board.rgba and icon.rgba in the
//                        current folder
#include "game/app.h"
#include "platform/drawing/Windows1252.h"
#include "platform/web/WebPage.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The first step as the page will take it: its commands as JSON objects, the
// main window's canvas as its first paint leaves it (R, G, B, A), and which of
// its pixels that paint reached.
struct FirstStep {
    std::vector<std::string> commands;
    int width = 0, height = 0;
    std::vector<std::uint8_t> board;
    std::vector<bool> painted;
    int left = 0, top = 0;
};

FirstStep& First() {
    static FirstStep step;
    return step;
}

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "record_first_step: %s\n", why.c_str());
    std::exit(1);
}

// Only the main window is made in the first step: the page replays nothing else.
void OnlyTheMainWindow(int index) {
    if (index != 0) Fail("the first step names window " + std::to_string(index));
}

std::string Json(std::string_view windows1252) {
    std::string out = "\"";
    for (const char c : Utf8FromWindows1252(windows1252)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string Json(int n) {
    return std::to_string(n);
}

// A command as {op, ...fields}, with its fields' names from its declaration.
template <class... Args> void Record(const char* op, Args... args) {
    const PageProtocol::Message& command = PageProtocol::Command(op);
    if (command.FieldCount() != sizeof...(args))
        Fail(std::string("the command ") + op + " is not recorded with its declared fields");
    std::string text = std::string("{\"op\": \"") + op + "\"";
    std::size_t field = 0;
    ((text += std::string(", \"") + command.fields[field++].name + "\": " + Json(args)), ...);
    First().commands.push_back(text + "}");
}

void WriteFile(const std::string& name, const void* data, std::size_t size) {
    std::FILE* f = std::fopen(name.c_str(), "wb");
    bool written = f && std::fwrite(data, 1, size, f) == size;
    if (f && std::fclose(f) != 0) written = false;
    if (!written) Fail("cannot write " + name);
}

void WriteFirst() {
    const FirstStep& s = First();
    for (const bool p : s.painted)
        if (!p) Fail("the first paint does not cover the main window");
    if (s.board.empty()) Fail("the first step paints no main window");
    const TIconImage icon = ApplicationIcon();
    if (!icon.Usable()) Fail("the application icon cannot be read");
    std::string json = "{\n  \"commands\": [\n";
    for (std::size_t i = 0; i < s.commands.size(); ++i)
        json += "    " + s.commands[i] + (i + 1 < s.commands.size() ? ",\n" : "\n");
    json += "  ],\n  \"board\": {\"width\": " + Json(s.width) + ", \"height\": " + Json(s.height) +
            "},\n  \"icon\": {\"width\": " + Json(icon.width) +
            ", \"height\": " + Json(icon.height) + "}\n}\n";
    WriteFile("start.json", json.data(), json.size());
    WriteFile("board.rgba", s.board.data(), s.board.size());
    WriteFile("icon.rgba", icon.rgba.data(), icon.rgba.size());
}

} // namespace

extern "C" {

void passerive_page_title(const char* text, int length) {
    Record("title", std::string_view(text, length));
}

void passerive_page_window(int index, const char* name, int nameLength, const char* caption,
                           int captionLength, int frame, int title, int width, int height,
                           int minimise, int maximise, int close) {
    OnlyTheMainWindow(index);
    Record("window", index, std::string_view(name, nameLength),
           std::string_view(caption, captionLength), frame, title, width, height, minimise,
           maximise, close);
    FirstStep& s = First();
    s.width = width;
    s.height = height;
    s.board.assign(static_cast<std::size_t>(width) * height * 4, 0);
    s.painted.assign(static_cast<std::size_t>(width) * height, false);
    s.left = s.top = 0;
}

void passerive_page_resize(int index, int width, int height) {
    OnlyTheMainWindow(index);
    Record("resize", index, width, height);
    FirstStep& s = First();
    s.width = width;
    s.height = height;
    s.board.assign(static_cast<std::size_t>(width) * height * 4, 0);
    s.painted.assign(static_cast<std::size_t>(width) * height, false);
}

void passerive_page_place(int index, int left, int top) {
    OnlyTheMainWindow(index);
    Record("place", index, left, top);
    First().left = left;
    First().top = top;
}

int passerive_page_left(int) {
    return First().left;
}

int passerive_page_top(int) {
    return First().top;
}

// The page's size is the player's screen: a first step that asked for it
// would differ from one screen to the next, and could not be recorded.
int passerive_page_area_width() {
    Fail("the first step asks for the page's size");
}

int passerive_page_area_height() {
    Fail("the first step asks for the page's size");
}

void passerive_page_set_maximised(int index, int on) {
    OnlyTheMainWindow(index);
    Record("maximised", index, on);
}

void passerive_page_show(int index, int shown) {
    OnlyTheMainWindow(index);
    Record("show", index, shown);
}

void passerive_page_minimised(int index, int minimised) {
    OnlyTheMainWindow(index);
    Record("minimised", index, minimised);
}

void passerive_page_raise(int index) {
    OnlyTheMainWindow(index);
    Record("raise", index);
}

void passerive_page_active(int index, int active) {
    OnlyTheMainWindow(index);
    Record("active", index, active);
}

void passerive_page_put(int index, const std::uint8_t* rgba, int x, int y, int width, int height) {
    OnlyTheMainWindow(index);
    FirstStep& s = First();
    if (x < 0 || y < 0 || x + width > s.width || y + height > s.height)
        Fail("the first paint goes beyond the main window");
    for (int row = 0; row < height; ++row) {
        const std::size_t at = static_cast<std::size_t>(y + row) * s.width + x;
        std::copy_n(rgba + static_cast<std::size_t>(row) * width * 4, width * 4,
                    s.board.begin() + static_cast<std::ptrdiff_t>(at * 4));
        std::fill_n(s.painted.begin() + static_cast<std::ptrdiff_t>(at), width, true);
    }
}

void passerive_page_pointer_shape(int index, int hand) {
    OnlyTheMainWindow(index);
    Record("pointer-shape", index, hand);
}

void passerive_page_accessible(int index, const char* text, int length) {
    OnlyTheMainWindow(index);
    Record("accessible", index, std::string_view(text, length));
}

int passerive_page_error(const char* title, int titleLength, const char* text, int textLength) {
    Fail("the game's start shows an error: " +
         Utf8FromWindows1252({title, std::size_t(titleLength)}) + ": " +
         Utf8FromWindows1252({text, std::size_t(textLength)}));
}

void passerive_page_ended() {
    Fail("the game ends in its first step");
}

// The first step is sent: it is all the page needs.
void passerive_page_send() {
    WriteFirst();
    std::exit(0);
}

} // extern "C"
