// The pixels of a window in a segment of shared memory that the X server
// attaches; each update is a request to copy rectangles out of it, sent
// without waiting for the server. On a screen of 24 bits a pixel the form
// paints straight into the segment; on one of 30 bits (10 a channel) it
// paints into pixels of ours, each channel widened into the segment as it is
// sent.
#include "platform/sdl/Framebuffer.h"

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

// How the visual lays out a pixel, as far as we can paint it.
enum class Layout { Unknown, Bits24, Bits30 };

Layout LayoutOf(const XWindowAttributes& attributes) {
    const Visual* visual = attributes.visual;
    // A direct-colour visual (an X server's default one at times) takes our
    // pixels as SDL's surface would give them.
    if (visual->c_class != TrueColor && visual->c_class != DirectColor) return Layout::Unknown;
    if (attributes.depth == 24 && visual->red_mask == 0xFF0000 && visual->green_mask == 0xFF00 &&
        visual->blue_mask == 0xFF)
        return Layout::Bits24;
    if (attributes.depth == 30 && visual->red_mask == 0x3FF00000 && visual->green_mask == 0xFFC00 &&
        visual->blue_mask == 0x3FF)
        return Layout::Bits30;
    return Layout::Unknown;
}

// An 8-bit channel in 10 bits, its top bits repeated below: 0 stays 0 and
// 255 becomes 1023, and the top 8 bits give the channel back.
constexpr std::uint32_t WidenChannel(std::uint32_t v) {
    return v << 2 | v >> 6;
}

std::uint32_t Widened(std::uint32_t p) {
    return WidenChannel(p >> 16 & 0xFF) << 20 | WidenChannel(p >> 8 & 0xFF) << 10 |
           WidenChannel(p & 0xFF);
}

} // namespace

// The server's side of the pixels, made in steps, each of which may fail: the
// image, the segment of memory it lies in, the server attaching the segment,
// and the graphics context the copies go through.
struct Framebuffer::Shared {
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

    // An image of 32-bit words in our byte order, its data still to come.
    bool MakeImage(const XWindowAttributes& attributes, int width, int height) {
        image = XShmCreateImage(display, attributes.visual, static_cast<unsigned>(attributes.depth),
                                ZPixmap, nullptr, &segment, static_cast<unsigned>(width),
                                static_cast<unsigned>(height));
        constexpr std::uint16_t Probe = 1;
        const bool littleEndian = *reinterpret_cast<const std::uint8_t*>(&Probe) == 1;
        return image && image->bits_per_pixel == 32 && image->bytes_per_line % 4 == 0 &&
               (image->byte_order == LSBFirst) == littleEndian;
    }

    // A segment of our memory for the image's data.
    bool MapSegment() {
        const auto bytes = static_cast<std::size_t>(image->bytes_per_line) * image->height;
        segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (segment.shmid < 0) return false;
        void* address = shmat(segment.shmid, nullptr, 0);
        if (address == reinterpret_cast<void*>(-1)) {
            shmctl(segment.shmid, IPC_RMID, nullptr);
            return false;
        }
        mapped = true;
#ifdef MADV_POPULATE_WRITE
        // Every pixel is painted before the first showing: have the pages in
        // one call rather than a fault for each (older kernels refuse; no harm).
        madvise(address, bytes, MADV_POPULATE_WRITE);
#endif
        segment.shmaddr = image->data = static_cast<char*>(address);
        segment.readOnly = False;
        return true;
    }

    // The server attaches the segment; whether it could shows only as an
    // error, which is waited for.
    bool Attach() {
        XSync(display, False);
        refused = false;
        const auto previous = XSetErrorHandler(NoteRefusal);
        XShmAttach(display, &segment);
        XSync(display, False);
        XSetErrorHandler(previous);
        // The segment goes once both sides have let go of it.
        shmctl(segment.shmid, IPC_RMID, nullptr);
        if (refused) return false;
        attached = true;
        return true;
    }

    // No event comes back for a copy: each would wake the program once more.
    bool MakeGraphicsContext() {
        XGCValues values{};
        values.graphics_exposures = False;
        gc = XCreateGC(display, window, GCGraphicsExposures, &values);
        return gc != nullptr;
    }
};

std::unique_ptr<Framebuffer> Framebuffer::Make(SDL_Window* window, int width, int height) {
    const auto x = X11WindowOf(window);
    if (width <= 0 || height <= 0 || !x) return nullptr;
    auto shared = std::make_unique<Shared>();
    shared->display = x->display;
    shared->window = x->window;
    XWindowAttributes attributes;
    if (!XShmQueryExtension(x->display) ||
        !XGetWindowAttributes(x->display, x->window, &attributes))
        return nullptr;
    const Layout layout = LayoutOf(attributes);
    if (layout == Layout::Unknown || !shared->MakeImage(attributes, width, height) ||
        !shared->MapSegment() || !shared->Attach() || !shared->MakeGraphicsContext())
        return nullptr;

    const XImage& image = *shared->image;
    std::unique_ptr<Framebuffer> framebuffer(new Framebuffer(std::move(shared)));
    framebuffer->width_ = width;
    framebuffer->height_ = height;
    framebuffer->stride_ = image.bytes_per_line / 4;
    framebuffer->pixels_ = reinterpret_cast<std::uint32_t*>(image.data);
    if (layout == Layout::Bits30) {
        framebuffer->ours_.assign(static_cast<std::size_t>(width) * height, 0);
        framebuffer->stride_ = width;
        framebuffer->pixels_ = framebuffer->ours_.data();
    }
    return framebuffer;
}

Framebuffer::Framebuffer(std::unique_ptr<Shared> shared) : shared_(std::move(shared)) {
}

Framebuffer::~Framebuffer() = default;

void Framebuffer::Put(std::span<const TRect> rects) {
    const TRect all{0, 0, width_, height_};
    for (const TRect& rect : rects) {
        const TRect r = rect.Intersect(all);
        if (r.IsEmpty()) continue;
        if (!ours_.empty()) Widen(r);
        XShmPutImage(shared_->display, shared_->window, shared_->gc, shared_->image, r.left, r.top,
                     r.left, r.top, static_cast<unsigned>(r.width), static_cast<unsigned>(r.height),
                     False);
    }
    XFlush(shared_->display);
}

void Framebuffer::Widen(const TRect& r) {
    XImage* image = shared_->image;
    for (int y = r.top; y < r.top + r.height; ++y) {
        const std::uint32_t* from = pixels_ + static_cast<std::ptrdiff_t>(y) * stride_;
        auto* to = reinterpret_cast<std::uint32_t*>(image->data + static_cast<std::ptrdiff_t>(y) *
                                                                      image->bytes_per_line);
        for (int x = r.left; x < r.left + r.width; ++x)
            to[x] = Widened(from[x]);
    }
}
