// Reads numbers, highest byte first, and single UTF-8 characters from a run of bytes. Reading past its end
// throws std::out_of_range.
#pragma once

#include <concepts>

#include "platform/core/Bytes.h"

class BigEndianBinaryReader {
public:
    explicit BigEndianBinaryReader(ByteView bytes) : rest(bytes) {}

    template <std::integral T>
    T Read() {
        std::uint64_t value = 0;
        for (const std::uint8_t byte : Take(sizeof(T))) value = value << 8 | byte;
        return static_cast<T>(value);
    }

    char32_t ReadChar();

private:
    ByteView Take(std::size_t count);

    ByteView rest;
};
