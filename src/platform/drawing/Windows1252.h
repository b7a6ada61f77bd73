// The program's texts are Windows-1252 bytes: the code page's table, for the
// fonts (which index their glyphs by code point) and for the desktop (which
// wants UTF-8 for titles and message boxes).
#pragma once
#include <string>
#include <string_view>

// The Unicode code point of a Windows-1252 byte. The bytes 0xA0 to 0xFF are
// the Latin-1 code points; 0x80 to 0x9F hold the code page's typographic
// extras, and its five unassigned bytes keep their own value, as the desktop's
// own conversion does.
char32_t CodePointOfWindows1252(unsigned char byte);

std::string Utf8FromWindows1252(std::string_view text);
