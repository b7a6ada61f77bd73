// The page's elements as the web backend drives them (page.js). Texts are
// Windows-1252 bytes, which the page decodes; pixels are R, G, B, A bytes.
#pragma once
#include <cstdint>

extern "C" {
void passerive_page_setup(const std::uint8_t* iconRgba, int width, int height);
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
int passerive_page_hit(int x, int y);
int passerive_page_canvas_x(int index, int clientX);
int passerive_page_canvas_y(int index, int clientY);
// How far apart, in viewport pixels, a double-click's presses may be.
int passerive_page_double_click_slop();
int passerive_page_modal();
int passerive_page_error(const char* title, int titleLength, const char* text, int textLength);
void passerive_page_ended();
}
