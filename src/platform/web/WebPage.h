// The page as the web backend sees it from the game's worker. Commands go to
// the page (worker_library.js sends them on to page_script.js, which owns the
// elements); texts are Windows-1252 bytes, pixels R, G, B, A bytes. Input
// comes back through the passerive_input_ entries, resolved by the page to a
// window (its index) and a point of its canvas in client pixels.
#pragma once
#include <cstdint>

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
void passerive_page_move(int index, int left, int top);
int passerive_page_left(int index);
int passerive_page_top(int index);
int passerive_page_page_width();
int passerive_page_page_height();
void passerive_page_set_maximised(int index, int on);
void passerive_page_show(int index, int shown);
void passerive_page_minimised(int index, int minimised);
void passerive_page_raise(int index);
void passerive_page_active(int index, int active);
void passerive_page_put(int index, const std::uint8_t* rgba, int x, int y, int width, int height);
void passerive_page_cursor(int index, int hand);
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
