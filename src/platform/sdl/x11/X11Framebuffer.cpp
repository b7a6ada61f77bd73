// The pixels of a window in a segment of shared memory that the X server
// attaches; each update is a request to copy rectangles out of it, sent
// without waiting for the server.
#include "platform/sdl/X11Framebuffer.h"

#include "platform/sdl/x11/X11Window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>

namespace {

// Whether the server refused to attach the segment (a server on another
// machine, or one that may not read our memory).
bool refused = false;

int NoteRefusal(Display*, XErrorEvent*) {
    refused = true;
    return 0;
}

} // namespace

struct X11Framebuffer::Shared {
    Display* display = nullptr;
    Window window = 0;
    GC gc = nullptr;
    XImage* image = nullptr;
    XShmSegmentInfo segment{};
    bool mapped = false;
    bool attached = false;

    ~Shared() {
        if (attached) {
            XShmDetach(display, &segment);
            // The server lets go of the segment before we do.
            XSync(display, False);
        }
        if (gc) XFreeGC(display, gc);
        if (image) {
            image->data = nullptr; // the segment's, not Xlib's to free
            XDestroyImage(image);
        }
        if (mapped) shmdt(segment.shmaddr);
    }
};

std::unique_ptr<X11Framebuffer> X11Framebuffer::Make(SDL_Window* window, int width, int height) {
    const auto x = X11WindowOf(window);
    if (width <= 0 || height <= 0 || !x) return nullptr;
    auto shared = std::make_unique<Shared>();
    shared->display = x->display;
    shared->window = x->window;
    Display* display = shared->display;
    XWindowAttributes attributes;
    if (!XShmQueryExtension(display) || !XGetWindowAttributes(display, shared->window, &attributes))
        return nullptr;
    const Visual* visual = attributes.visual;
    // Pixels laid out as ours are; a direct-colour visual (an X server's default
    // one at times) takes them as SDL's surface would give them.
    if ((visual->c_class != TrueColor && visual->c_class != DirectColor) ||
        attributes.depth != 24 || visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 ||
        visual->blue_mask != 0xFF)
        return nullptr;
    shared->image =
        XShmCreateImage(display, attributes.visual, 24, ZPixmap, nullptr, &shared->segment,
                        static_cast<unsigned>(width), static_cast<unsigned>(height));
    constexpr std::uint16_t Probe = 1;
    const bool littleEndian = *reinterpret_cast<const std::uint8_t*>(&Probe) == 1;
    XImage* image = shared->image;
    if (!image || image->bits_per_pixel != 32 || image->bytes_per_line % 4 != 0 ||
        (image->byte_order == LSBFirst) != littleEndian)
        return nullptr;
    const auto bytes = static_cast<std::size_t>(image->bytes_per_line) * height;
    shared->segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (shared->segment.shmid < 0) return nullptr;
    void* address = shmat(shared->segment.shmid, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) {
        shmctl(shared->segment.shmid, IPC_RMID, nullptr);
        return nullptr;
    }
    shared->mapped = true;
#ifdef MADV_POPULATE_WRITE
    // Every pixel is painted before the first showing: have the pages in one
    // call rather than a fault for each (older kernels refuse; no harm).
    madvise(address, bytes, MADV_POPULATE_WRITE);
#endif
    shared->segment.shmaddr = image->data = static_cast<char*>(address);
    shared->segment.readOnly = False;
    // Whether the server could attach it shows only as an error: wait for it.
    XSync(display, False);
    refused = false;
    const auto previous = XSetErrorHandler(NoteRefusal);
    XShmAttach(display, &shared->segment);
    XSync(display, False);
    XSetErrorHandler(previous);
    // The segment goes once both sides have let go of it.
    shmctl(shared->segment.shmid, IPC_RMID, nullptr);
    if (refused) return nullptr;
    shared->attached = true;
    // No event comes back for a copy: each would wake the program once more.
    XGCValues values{};
    values.graphics_exposures = False;
    shared->gc = XCreateGC(display, shared->window, GCGraphicsExposures, &values);
    if (!shared->gc) return nullptr;

    std::unique_ptr<X11Framebuffer> framebuffer(new X11Framebuffer(std::move(shared)));
    framebuffer->width_ = width;
    framebuffer->height_ = height;
    framebuffer->stride_ = image->bytes_per_line / 4;
    framebuffer->pixels_ = reinterpret_cast<std::uint32_t*>(image->data);
    return framebuffer;
}

X11Framebuffer::X11Framebuffer(std::unique_ptr<Shared> shared) : shared_(std::move(shared)) {
}

X11Framebuffer::~X11Framebuffer() = default;

void X11Framebuffer::Put(std::span<const TRect> rects) {
    const TRect all{0, 0, width_, height_};
    for (const TRect& rect : rects) {
        const TRect r = rect.Intersect(all);
        if (r.IsEmpty()) continue;
        XShmPutImage(shared_->display, shared_->window, shared_->gc, shared_->image, r.left, r.top,
                     r.left, r.top, static_cast<unsigned>(r.width), static_cast<unsigned>(r.height),
                     False);
    }
    XFlush(shared_->display);
}
