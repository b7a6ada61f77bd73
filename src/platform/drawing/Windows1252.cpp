// The Windows-1252 table and the conversion to UTF-8.
#include "platform/drawing/Windows1252.h"

#include <cstdint>

namespace {

// Code points of 0x80 to 0x9F.
constexpr char32_t High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Three bytes are enough, as no code point in the table exceeds 0xFFFF. For 0x20AC the last branch
// gives E2 82 AC.
void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

char32_t CodePointOfWindows1252(unsigned char byte) {
    // Byte 0x80 reads entry 0 and 0x9F entry 31; all others are their own code point.
    return byte >= 0x80 && byte < 0xA0 ? High[byte - 0x80] : byte;
}

std::string Utf8FromWindows1252(std::string_view text) {
    std::string out;
    // Room for two bytes per character; a text with many three-byte characters just makes the
    // string grow.
    out.reserve(text.size() * 2);
    for (char ch : text)
        Append(out, CodePointOfWindows1252(static_cast<unsigned char>(ch)));
    return out;
}
