// The program's texts are Windows-1252 bytes; SDL wants UTF-8.
#pragma once
#include <string>
#include <string_view>

std::string Utf8FromWindows1252(std::string_view text);
