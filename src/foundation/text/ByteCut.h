// Cutting UTF-8 text to a room counted in bytes, such as a fixed slot of a file, without splitting a
// character.
#pragma once

#include <cstddef>
#include <string_view>

namespace LocalApplication::StringExtensions {

// The longest start of the text that takes at most `room` bytes and ends where a character ends.
std::string_view CutToBytes(std::string_view text, std::size_t room);

}  // namespace LocalApplication::StringExtensions
