// A plain GIF record walker and LZW decoder, written from the format's rules and
// sharing nothing with the reader under test.
#include "support/GifParser.h"

#include <stdexcept>

namespace {

// Reads forward only. Each read goes through Byte(), so its one bounds check covers numbers, text
// and sub-blocks alike, and `at_` never passes the end.
class Cursor {
  public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t Byte() {
        if (at_ >= bytes_.size()) throw std::runtime_error("GIF cut short");
        return bytes_[at_++];
    }
    int Le16() {
        // The low byte is read in a statement of its own because the operands of | have no fixed
        // order. Bytes 2C 01 give 0x012C, which is 300.
        const int lo = Byte();
        return lo | Byte() << 8;
    }
    std::string Text(std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i)
            s.push_back(static_cast<char>(Byte()));
        return s;
    }
    // Data sub-blocks up to and including their zero terminator, joined.
    std::vector<std::uint8_t> SubBlocks() {
        std::vector<std::uint8_t> data;
        // Each block starts with its length, and a length of 0 ends the chain: 2 a b 1 c 0 gives a
        // b c, with the cursor just past the 0.
        for (int n = Byte(); n != 0; n = Byte())
            for (int i = 0; i < n; ++i)
                data.push_back(Byte());
        return data;
    }
    std::size_t Left() const { return bytes_.size() - at_; }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

std::vector<TColor> ReadTable(Cursor& c, int entries) {
    std::vector<TColor> table;
    for (int i = 0; i < entries; ++i) {
        // Declarators in one declaration are evaluated left to right, so the three bytes are taken
        // in stored order.
        const std::uint8_t r = c.Byte(), g = c.Byte(), b = c.Byte();
        table.push_back(RGB(r, g, b));
    }
    return table;
}

// Variable-length LZW as GIF uses it: codes packed from the least significant
// bit, a clear code, an end code, and code widths growing up to 12 bits.
std::vector<std::uint8_t> DecodeLzw(const std::vector<std::uint8_t>& data, int minimum,
                                    std::size_t expected) {
    if (minimum < 2 || minimum > 8) throw std::runtime_error("bad LZW minimum code size");
    // With a minimum of 2, the pixel values are codes 0 to 3, clear is 4, end is 5, the first free
    // code is 6 and codes start 3 bits wide.
    const int clear = 1 << minimum, end = clear + 1;
    std::vector<std::vector<std::uint8_t>> table;
    auto reset = [&] {
        // The two extra empty entries hold the places of the clear and end codes, so that the next
        // push_back lands on the first free code.
        table.assign(static_cast<std::size_t>(clear + 2), {});
        for (int i = 0; i < clear; ++i)
            table[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i)};
    };
    reset();
    int width = minimum + 1;
    std::size_t bit = 0;
    int previous = -1;
    std::vector<std::uint8_t> out;
    for (;;) {
        // Checked before any bit is taken, so the loop below cannot index past `data`.
        if (bit + static_cast<std::size_t>(width) > data.size() * 8)
            throw std::runtime_error("LZW data ends without an end code");
        int code = 0;
        // A code may span bytes. At width 3, byte 0x8C gives 4 from its lowest three bits, then 1
        // from the next three.
        for (int i = 0; i < width; ++i, ++bit)
            code |= ((data[bit / 8] >> (bit % 8)) & 1) << i;
        if (code == clear) {
            reset();
            width = minimum + 1;
            previous = -1;
            continue;
        }
        if (code == end) break;
        std::vector<std::uint8_t> entry;
        if (code < static_cast<int>(table.size()) &&
            !table[static_cast<std::size_t>(code)].empty()) {
            entry = table[static_cast<std::size_t>(code)];
        } else if (code == static_cast<int>(table.size()) && previous >= 0) {
            // The code names the entry that this very step is about to add, so it must be the
            // previous string plus its own first value. With a minimum of 2, codes 4, 1, 6 reach
            // here at 6: the table has 6 entries and the output is 1 1.
            entry = table[static_cast<std::size_t>(previous)];
            entry.push_back(entry.front());
        } else {
            throw std::runtime_error("bad LZW code");
        }
        out.insert(out.end(), entry.begin(), entry.end());
        // The first code after a clear has no predecessor and adds nothing. At 4096 entries the
        // table stays as it is until the next clear, as 12 bits can name no more.
        if (previous >= 0 && table.size() < 4096) {
            std::vector<std::uint8_t> grown = table[static_cast<std::size_t>(previous)];
            grown.push_back(entry.front());
            table.push_back(std::move(grown));
            // The width grows as soon as the next free code no longer fits: with 3-bit codes,
            // reaching 8 entries makes the next code 4 bits wide.
            if (static_cast<int>(table.size()) == (1 << width) && width < 12) ++width;
        }
        previous = code;
    }
    // Guarantees callers one index for each pixel of the frame's rectangle.
    if (out.size() != expected) throw std::runtime_error("LZW data holds the wrong pixel count");
    return out;
}

} // namespace

ParsedGif ParseGif(std::span<const std::uint8_t> bytes) {
    Cursor c(bytes);
    ParsedGif gif;
    gif.signature = c.Text(6);
    gif.width = c.Le16();
    gif.height = c.Le16();
    gif.flags = c.Byte();
    gif.background = c.Byte();
    gif.aspect = c.Byte();
    // The low three bits give the table size as a power of two: 0 means 2 entries, 7 means 256.
    if (gif.flags & 0x80) gif.globalTable = ReadTable(c, 2 << (gif.flags & 7));

    // Gathers what belongs to the coming image: a control record fills it first, and the image
    // record completes and stores it.
    ParsedFrame next;
    for (;;) {
        const int introducer = c.Byte();
        if (introducer == 0x3B) {
            gif.records.push_back("trailer");
            break;
        }
        if (introducer == 0x21) {
            const int label = c.Byte();
            if (label == 0xF9) {
                gif.records.push_back("control");
                next.hasControl = true;
                next.control.blockSize = c.Byte();
                next.control.packed = c.Byte();
                next.control.delay = c.Le16();
                next.control.transparentIndex = c.Byte();
                // The terminator byte is read only when the size is 4, since || stops at the first
                // true test.
                if (next.control.blockSize != 4 || c.Byte() != 0)
                    throw std::runtime_error("graphic control extension of the wrong size");
            } else if (label == 0xFF) {
                const int size = c.Byte();
                gif.records.push_back("application:" + c.Text(static_cast<std::size_t>(size)));
                auto data = c.SubBlocks();
                // The sub-blocks are read in either case to move the cursor on; data is kept only
                // while none has been stored.
                if (gif.applicationData.empty()) gif.applicationData = std::move(data);
            } else {
                gif.records.push_back("extension:" + std::to_string(label));
                // Called for its effect on the cursor; the data is dropped.
                c.SubBlocks();
            }
        } else if (introducer == 0x2C) {
            gif.records.push_back("image");
            ParsedFrame& f = next;
            f.place.left = c.Le16();
            f.place.top = c.Le16();
            f.place.width = c.Le16();
            f.place.height = c.Le16();
            f.packed = c.Byte();
            // A local table is stepped over to reach the image data, and its colours are not kept.
            if (f.packed & 0x80) ReadTable(c, 2 << (f.packed & 7));
            f.lzwMinimumCodeSize = c.Byte();
            f.indices = DecodeLzw(c.SubBlocks(), f.lzwMinimumCodeSize,
                                  static_cast<std::size_t>(f.place.width) * f.place.height);
            gif.frames.push_back(std::move(f));
            // A fresh frame keeps this image's control values from passing to a following image
            // that has none.
            next = ParsedFrame();
        } else {
            throw std::runtime_error("unknown record " + std::to_string(introducer));
        }
    }
    gif.bytesAfterTrailer = c.Left();
    return gif;
}
