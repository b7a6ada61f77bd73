// A property stored in a window definition as a block of raw bytes: a length
// byte and the property's name ("Picture.Data", "Image.Data"), the value type
// 0x0A, a 4-byte little-endian length N, then the N bytes of the block.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Throws std::runtime_error with "malformed <property> block: <what>".
[[noreturn]] void RefuseStoredBlock(std::string_view property, const std::string& what);

// The N bytes of the block stored under `property`, once the name, the value
// type and the length are checked against the bytes really there; refuses
// the block otherwise.
std::span<const std::uint8_t> ReadStoredBlock(std::span<const std::uint8_t> stored,
                                              std::string_view property);

// The stored form of a block made of `parts`, one after the other.
std::vector<std::uint8_t>
WriteStoredBlock(std::string_view property,
                 std::initializer_list<std::span<const std::uint8_t>> parts);
