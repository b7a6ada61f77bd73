// The page as the web backend sees it from the game's worker. Commands go to
// the page (worker_messages.js sends them on to the page's script, which owns
// the elements); texts are Windows-1252 bytes, pixels R, G, B, A bytes. Input
// comes back through the passerive_input_ entries, resolved by the page to a
// window (its index) and a point of its canvas in client pixels. Each entry
// takes the fields of its message (PageProtocol.h) in order, which the end of
// this file checks.
#pragma once
#include "platform/web/PageProtocol.h"

#include <cstdint>
#include <type_traits>

// What a window's title-bar button, or its task-bar button, asks of it. The
// page's script has these numbers from a table written into the page when it
// is built (tools/make_page_tables.cpp).
enum class TitleAction : int { Minimise = 0, Maximise = 1, Close = 2, Restore = 3 };

extern "C" {
void passerive_page_title(const char* text, int length);
// Makes window `index`, hidden: a frame `frame` pixels wide, a title bar
// `title` pixels high (0 for none) with the chosen buttons, and a canvas with
// the form's name as its id.
void passerive_page_window(int index, const char* name, int nameLength, const char* caption,
                           int captionLength, int frame, int title, int width, int height,
                           int minimise, int maximise, int close);
void passerive_page_resize(int index, int width, int height);
void passerive_page_place(int index, int left, int top);
int passerive_page_left(int index);
int passerive_page_top(int index);
// The desktop's size in game pixels, as the page last reported it.
int passerive_page_area_width();
int passerive_page_area_height();
void passerive_page_set_maximised(int index, int on);
void passerive_page_show(int index, int shown);
void passerive_page_minimised(int index, int minimised);
void passerive_page_raise(int index);
void passerive_page_active(int index, int active);
void passerive_page_put(int index, const std::uint8_t* rgba, int x, int y, int width, int height);
void passerive_page_pointer_shape(int index, int hand);
// What window `index` tells assistive technology, as WebWindow.cpp writes it:
// the title, then each item (role, bounds, click point, whether announced,
// text), separated by 0x1E, an item's fields by 0x1F.
void passerive_page_accessible(int index, const char* text, int length);
int passerive_page_error(const char* title, int titleLength, const char* text, int textLength);
void passerive_page_ended();
// Sends the commands so far to the page now, rather than once the step ends.
void passerive_page_send();

// A press at viewport point (clientX, clientY), over the window's canvas or
// its frame; (x, y) in client pixels. `slop` is how far apart, in viewport
// pixels, a double-click's presses may be for the pointer that pressed.
void passerive_input_press(int window, int onCanvas, int button, int clientX, int clientY, int x,
                           int y, double timeMs, int slop);
void passerive_input_move(int window, int x, int y);
void passerive_input_release(int window, int button, int x, int y);
// `notches` up (positive) or down.
void passerive_input_wheel(int window, int notches);
// A key the game reads, as its virtual key.
void passerive_input_key(int down, int key, int shift, int alt, int ctrl);
void passerive_input_focus(int focused);
// A title-bar or task-bar button: `action` is a TitleAction.
void passerive_input_title_button(int window, int action);
}

namespace PageProtocol {

// How an entry takes each of its parameters: 'n' a number, 't' a text's
// bytes (followed by their count), 'p' pixels.
template <class T> constexpr char ParameterKind() {
    if constexpr (std::is_same_v<T, const char*>)
        return 't';
    else if constexpr (std::is_same_v<T, const std::uint8_t*>)
        return 'p';
    else if constexpr (std::is_arithmetic_v<T>)
        return 'n';
    else
        return '?';
}

// The parameters that take a field of `kind`: a text's count follows its bytes.
constexpr std::string_view ParametersFor(Kind kind) {
    switch (kind) {
    case Number:
        return "n";
    case Text:
        return "tn";
    case Pixels:
        return "p";
    default:
        return "?";
    }
}

// Whether an entry of type `F` takes the fields of `message`, in order.
template <class F> struct Takes;
template <class R, class... A> struct Takes<R(A...)> {
    static constexpr bool Fields(const Message& message) {
        constexpr char kinds[] = {ParameterKind<A>()..., '\0'};
        std::string_view rest(kinds, sizeof...(A));
        for (std::size_t i = 0; i < message.FieldCount(); ++i) {
            const std::string_view want = ParametersFor(message.fields[i].kind);
            if (!rest.starts_with(want)) return false;
            rest.remove_prefix(want.size());
        }
        return rest.empty();
    }
};

template <class F> constexpr bool TakesCommand(F&, std::string_view op) {
    return Takes<F>::Fields(Command(op));
}

template <class F> constexpr bool TakesInput(F&, std::string_view op) {
    return Takes<F>::Fields(Input(op));
}

static_assert(TakesCommand(passerive_page_title, "title"));
static_assert(TakesCommand(passerive_page_window, "window"));
static_assert(TakesCommand(passerive_page_resize, "resize"));
static_assert(TakesCommand(passerive_page_place, "place"));
static_assert(TakesCommand(passerive_page_set_maximised, "maximised"));
static_assert(TakesCommand(passerive_page_show, "show"));
static_assert(TakesCommand(passerive_page_minimised, "minimised"));
static_assert(TakesCommand(passerive_page_raise, "raise"));
static_assert(TakesCommand(passerive_page_active, "active"));
static_assert(TakesCommand(passerive_page_put, "put"));
static_assert(TakesCommand(passerive_page_pointer_shape, "pointer-shape"));
static_assert(TakesCommand(passerive_page_accessible, "accessible"));
static_assert(TakesCommand(passerive_page_error, "error"));
static_assert(TakesCommand(passerive_page_ended, "ended"));
static_assert(TakesInput(passerive_input_press, "press"));
static_assert(TakesInput(passerive_input_move, "move"));
static_assert(TakesInput(passerive_input_release, "release"));
static_assert(TakesInput(passerive_input_wheel, "wheel"));
static_assert(TakesInput(passerive_input_key, "key"));
static_assert(TakesInput(passerive_input_focus, "focus"));
static_assert(TakesInput(passerive_input_title_button, "title-button"));
static_assert(std::size(Commands) == 14 && std::size(Inputs) == 7,
              "every message of the game's has its entry checked above");

} // namespace PageProtocol
