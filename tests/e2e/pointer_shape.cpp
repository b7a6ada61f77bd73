// Prints a fingerprint of the pointer's shape on the X display: its size, its
// hot spot and a sum of its pixels. Two shapes are told apart by comparing
// what this prints over each; the end-to-end tests learn the arrow and the
// hand pointer that way.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdint>
#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "pointer_shape: no display\n");
        return 1;
    }
    int event = 0, error = 0;
    XFixesCursorImage* image =
        XFixesQueryExtension(display, &event, &error) ? XFixesGetCursorImage(display) : nullptr;
    if (!image) {
        std::fprintf(stderr, "pointer_shape: the display does not tell the pointer's shape\n");
        XCloseDisplay(display);
        return 1;
    }
    std::uint64_t sum = 0;
    for (int i = 0; i < image->width * image->height; ++i)
        sum = sum * 31 + static_cast<std::uint32_t>(image->pixels[i]);
    std::printf("%dx%d+%d+%d:%016llx\n", image->width, image->height, image->xhot, image->yhot,
                static_cast<unsigned long long>(sum));
    XFree(image);
    XCloseDisplay(display);
    return 0;
}
