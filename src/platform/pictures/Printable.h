// Bytes read from a stream, as they can be shown in an error message.
#pragma once
#include <cstdint>
#include <span>
#include <string>

// `bytes` with printable ASCII kept and every other byte, the double quote
// and the backslash written as "\xNN", so that the text can stand between
// quotes in a message.
std::string Printable(std::span<const std::uint8_t> bytes);
