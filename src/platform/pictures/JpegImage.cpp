// Reading JPEG pictures with libjpeg. libjpeg reports errors through a callback
// that must not return; ours jumps back to the one guarded function of each
// step, so a broken file becomes an exception and never ends the program.
#include "platform/pictures/JpegImage.h"

#include "platform/drawing/Surface.h"

#include <csetjmp>
#include <cstdio>
#include <stdexcept>
#include <string>

#include <jpeglib.h>

namespace {

// Pictures beyond this many pixels on a side are refused before anything is
// allocated for them: the program's own are a hundred or so.
constexpr unsigned MaxSidePx = 4096;

// One libjpeg decompression with its error trap. It lives in the caller's
// frame, outside the function that calls setjmp, so nothing that function
// owns is left undefined by the jump.
struct Session {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
    bool warned = false;
};

void TrapError(j_common_ptr c) {
    auto* s = static_cast<Session*>(c->client_data);
    c->err->format_message(c, s->message);
    std::longjmp(s->jump, 1);
}

// A warning means corrupt data that libjpeg papered over; the first one is
// kept and the decode is refused afterwards. Trace messages are ignored.
void TrapWarning(j_common_ptr c, int level) {
    auto* s = static_cast<Session*>(c->client_data);
    if (level >= 0 || s->warned) return;
    c->err->format_message(c, s->message);
    s->warned = true;
}

void Open(Session& s, std::span<const std::uint8_t> jpeg) {
    s.info.err = jpeg_std_error(&s.errors);
    s.errors.error_exit = TrapError;
    s.errors.emit_message = TrapWarning;
    s.info.client_data = &s;
    jpeg_create_decompress(&s.info);
    jpeg_mem_src(&s.info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
}

// Reads the header; false when libjpeg gave up.
bool GuardedReadHeader(Session* s, std::span<const std::uint8_t> jpeg) {
    if (setjmp(s->jump)) return false;
    Open(*s, jpeg);
    jpeg_read_header(&s->info, TRUE);
    return true;
}

// Decodes into `out`, which holds width * height * 3 bytes; false when libjpeg
// gave up or the output is not the expected RGB bitmap.
bool GuardedDecode(Session* s, std::span<const std::uint8_t> jpeg, std::uint8_t* out,
                   unsigned width, unsigned height) {
    if (setjmp(s->jump)) return false;
    Open(*s, jpeg);
    jpeg_read_header(&s->info, TRUE);
    s->info.scale_num = 1;
    s->info.scale_denom = 1;
    s->info.dct_method = JDCT_ISLOW;
    s->info.do_fancy_upsampling = TRUE;
    s->info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&s->info);
    if (s->info.output_width != width || s->info.output_height != height ||
        s->info.output_components != 3) {
        std::snprintf(s->message, sizeof s->message, "decoder output does not match the header");
        return false;
    }
    while (s->info.output_scanline < height) {
        JSAMPROW row = out + static_cast<std::size_t>(s->info.output_scanline) * width * 3;
        jpeg_read_scanlines(&s->info, &row, 1);
    }
    jpeg_finish_decompress(&s->info);
    return true;
}

void Close(Session& s) {
    jpeg_destroy_decompress(&s.info);
}

[[noreturn]] void Refuse(const char* what, const Session& s) {
    throw std::runtime_error(std::string(what) + ": " + s.message);
}

} // namespace

TJPEGImage::TJPEGImage(std::span<const std::uint8_t> jpeg, TKeep keep) : data_(jpeg) {
    if (keep == TKeep::Copy) {
        copy_.assign(jpeg.begin(), jpeg.end());
        data_ = copy_;
    }
    if (data_.empty()) {
        decoded_ = true;
        return;
    }
    Session s;
    const bool ok = GuardedReadHeader(&s, data_);
    const jpeg_decompress_struct& h = s.info;
    const unsigned w = h.image_width, hgt = h.image_height;
    const J_COLOR_SPACE space = h.jpeg_color_space;
    progressive_ = h.progressive_mode != 0;
    Close(s);
    if (!ok) Refuse("cannot read the JPEG header", s);
    if (w == 0 || hgt == 0 || w > MaxSidePx || hgt > MaxSidePx)
        throw std::runtime_error("JPEG picture of " + std::to_string(w) + " x " +
                                 std::to_string(hgt) + " pixels is out of range");
    if (space != JCS_GRAYSCALE && space != JCS_YCbCr && space != JCS_RGB)
        throw std::runtime_error("JPEG colour space " + std::to_string(space) +
                                 " cannot be shown in RGB");
    width_ = static_cast<int>(w);
    height_ = static_cast<int>(hgt);
    grayscale_ = space == JCS_GRAYSCALE;
}

const std::vector<std::uint8_t>& TJPEGImage::Bitmap() const {
    if (decoded_) return bitmap_;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * height_ * 3);
    Session s;
    const bool ok = GuardedDecode(&s, data_, pixels.data(), static_cast<unsigned>(width_),
                                  static_cast<unsigned>(height_));
    Close(s);
    if (!ok) Refuse("cannot decode the JPEG picture", s);
    if (s.warned) Refuse("corrupt JPEG data", s);
    bitmap_ = std::move(pixels);
    decoded_ = true;
    return bitmap_;
}

void TJPEGImage::Draw(Surface& surface, int x, int y) const {
    if (Empty()) return;
    const std::vector<std::uint8_t>& rgb = Bitmap();
    surface.DrawRgb24(x, y, width_, height_, rgb.data(), width_ * 3);
}
