/*
 * Converts between UTF-8 bytes and code points. Decoding takes characters off the front one by one
 * and replaces broken ones, so it goes on to the end of any input.
 */
#include "platform/core/Utf8.h"

#include <array>
#include <bit>

namespace Utf8 {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// Takes one character off the front of the text. One that was cut short counts as a single broken character.
char32_t Next(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length: 0xE2 has three, so two more bytes follow.
    const int ones = std::countl_one(lead);
    if (ones == 0) return lead;
    if (lead < 0xC2 || lead > 0xF4) return Replacement;

    char32_t character = lead & (0x7F >> ones);
    for (int left = ones - 1; left > 0; --left, text.remove_prefix(1)) {
        // The byte that does not continue the character stays in the text and starts the next one.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (text.front() & 0x3F);
    }
    // The least value that needs two, three or four bytes; a smaller one was encoded too long.
    constexpr std::array<char32_t, 3> Smallest{0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < Smallest[ones - 2] || character > 0x10FFFF || surrogate ? Replacement : character;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += Next(text);
    return characters;
}

std::string Encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The low byte becomes 0xC0, 0xE0 or 0xF0 for one, two or three trailing bytes.
        const int lead = trailing == 0 ? 0 : 0xFF80 >> trailing;
        bytes += static_cast<char>(lead | character >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return bytes;
}

}  // namespace Utf8
