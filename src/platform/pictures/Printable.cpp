/*
 * Escapes byte by byte, high hex digit first: a newline, 0x0A, comes out as the four characters
 * \x0A.
 */
#include "platform/pictures/Printable.h"

std::string Printable(std::span<const std::uint8_t> bytes) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (const std::uint8_t c : bytes)
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\')
            out += static_cast<char>(c);
        else
            out += {'\\', 'x', Hex[c >> 4], Hex[c & 15]};
    return out;
}
