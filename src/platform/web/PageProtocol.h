// Every message between the page and the game's worker, declared once. Each
// is an object {op, ...fields} in both directions; the tables below name each
// message's fields in the order the game's entries (WebPage.h) take them.
// make_page_tables writes them into the page, the start's recorder
// (record_first_step) makes its commands from them, WebPage.h checks each of
// the game's entries against its message as it compiles, and the page's build
// checks what the page's and the worker's scripts send and read against them
// (tools/check_page_protocol.js).
#pragma once
#include <cstddef>
#include <iterator>
#include <string_view>

namespace PageProtocol {

// How the game's entries pass a field: a number, a Windows-1252 text (its
// bytes and their count, a string in the message), R, G, B, A bytes (an
// ArrayBuffer in the message), or a list of commands.
enum class Kind { Number, Text, Pixels, CommandList };
using enum Kind;

struct Field {
    const char* name;
    Kind kind;
};

inline constexpr std::size_t MaxFields = 10;

struct Message {
    const char* op;
    Field fields[MaxFields];

    constexpr std::size_t FieldCount() const {
        std::size_t n = 0;
        while (n < MaxFields && fields[n].name)
            ++n;
        return n;
    }
};

// What the game asks of the page, a step's commands at a time (the entries
// passerive_page_<op>). `window` is always the window's index.
inline constexpr Message Commands[] = {
    {"title", {{"text", Text}}},
    {"window",
     {{"window", Number},
      {"name", Text},
      {"caption", Text},
      {"frame", Number},
      {"title", Number},
      {"width", Number},
      {"height", Number},
      {"minimise", Number},
      {"maximise", Number},
      {"close", Number}}},
    {"resize", {{"window", Number}, {"width", Number}, {"height", Number}}},
    // The game puts a window at (left, top); the page answers with `placed`.
    {"place", {{"window", Number}, {"left", Number}, {"top", Number}}},
    {"maximised", {{"window", Number}, {"maximised", Number}}},
    {"show", {{"window", Number}, {"shown", Number}}},
    {"minimised", {{"window", Number}, {"minimised", Number}}},
    {"raise", {{"window", Number}}},
    {"active", {{"window", Number}, {"active", Number}}},
    {"put",
     {{"window", Number},
      {"pixels", Pixels},
      {"x", Number},
      {"y", Number},
      {"width", Number},
      {"height", Number}}},
    {"pointer-shape", {{"window", Number}, {"hand", Number}}},
    {"accessible", {{"window", Number}, {"text", Text}}},
    {"error", {{"title", Text}, {"text", Text}}},
    {"ended", {}},
};

// The page's input for the game, resolved to a window and a point of its
// canvas in client pixels (the entries passerive_input_<op>, `-` written `_`).
inline constexpr Message Inputs[] = {
    {"press",
     {{"window", Number},
      {"onCanvas", Number},
      {"button", Number},
      {"clientX", Number},
      {"clientY", Number},
      {"x", Number},
      {"y", Number},
      {"timeMs", Number},
      {"slop", Number}}},
    // The pointer moved; a window moves by `place`.
    {"move", {{"window", Number}, {"x", Number}, {"y", Number}}},
    {"release", {{"window", Number}, {"button", Number}, {"x", Number}, {"y", Number}}},
    {"wheel", {{"window", Number}, {"notches", Number}}},
    {"key",
     {{"down", Number}, {"key", Number}, {"shift", Number}, {"alt", Number}, {"ctrl", Number}}},
    {"focus", {{"focused", Number}}},
    {"title-button", {{"window", Number}, {"action", Number}}},
};

// The worker's own messages to the page: a step's commands, a line of the
// game's error output, and the game that cannot load or has stopped.
inline constexpr Message WorkerMessages[] = {
    {"commands", {{"commands", CommandList}}},
    {"log", {{"text", Text}}},
    {"failed", {{"reason", Text}}},
    {"stopped", {{"reason", Text}}},
};

// What the page tells the worker beside the input: fetch the game's wasm
// (`again` past the browser's cache), the desktop's size and where the page
// put a window, both in game pixels.
inline constexpr Message PageReports[] = {
    {"fetch", {{"again", Number}}},
    {"area", {{"width", Number}, {"height", Number}}},
    {"placed", {{"window", Number}, {"left", Number}, {"top", Number}}},
};

template <std::size_t N>
constexpr const Message& Find(const Message (&table)[N], std::string_view op) {
    for (const Message& m : table)
        if (std::string_view(m.op) == op) return m;
    throw "no such message"; // Not a constant expression: the build stops here.
}

// Whether every message has a name of its own, in both directions, and no
// field twice: the page and the worker each read them in one switch.
constexpr bool NamesDistinct() {
    const Message* all[std::size(Commands) + std::size(Inputs) + std::size(WorkerMessages) +
                       std::size(PageReports)] = {};
    std::size_t n = 0;
    for (const Message& m : Commands)
        all[n++] = &m;
    for (const Message& m : Inputs)
        all[n++] = &m;
    for (const Message& m : WorkerMessages)
        all[n++] = &m;
    for (const Message& m : PageReports)
        all[n++] = &m;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < i; ++j)
            if (std::string_view(all[i]->op) == all[j]->op) return false;
        for (std::size_t f = 0; f < all[i]->FieldCount(); ++f)
            for (std::size_t g = 0; g < f; ++g)
                if (std::string_view(all[i]->fields[f].name) == all[i]->fields[g].name)
                    return false;
    }
    return true;
}
static_assert(NamesDistinct(), "a message's name, or a field's within it, is given twice");

constexpr const Message& Command(std::string_view op) {
    return Find(Commands, op);
}

constexpr const Message& Input(std::string_view op) {
    return Find(Inputs, op);
}

} // namespace PageProtocol
