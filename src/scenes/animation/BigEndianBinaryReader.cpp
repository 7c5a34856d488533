/*
 * Consumes a byte view from the front, checking each length before moving on.
 */
#include "scenes/animation/BigEndianBinaryReader.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "platform/core/Utf8.h"

char32_t BigEndianBinaryReader::ReadChar() {
    // Leading one bits give the length: 0xE3 has three, ASCII none, raised to 1. Empty input asks
    // for 1, so that Take throws.
    const int length = rest.empty() ? 1 : std::clamp(std::countl_one(rest.front()), 1, 4);
    return Utf8::Decode(AsText(Take(length))).front();
}

ByteView BigEndianBinaryReader::Take(std::size_t count) {
    if (count > rest.size()) throw std::out_of_range("the file ends early");
    const ByteView taken = rest.first(count);
    rest = rest.subspan(count);
    return taken;
}
