// The Windows-1252 character set, in which every text of the program is held:
// the Unicode code point of each byte.
#pragma once

// Unicode code points of the bytes 0x80 to 0x9F (0 where unused); every other
// byte is the code point of its own value.
inline constexpr char32_t Cp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The code point of byte `c`, or 0 for a byte that stands for nothing.
constexpr char32_t UnicodeOfCp1252(unsigned char c) {
    return (c >= 0x80 && c < 0xA0) ? Cp1252High[c - 0x80] : c;
}
