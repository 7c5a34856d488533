// Sets of up to 32 flags in an int. A digit is a bit's number, modulo 32; a negative one names no bit.
#pragma once

#include <bit>
#include <span>

namespace LocalApplication::Util {

constexpr int FlagOn(int flags, int flag) {
    return flags | flag;
}
constexpr int FlagOff(int flags, int flag) {
    return flags & ~flag;
}
constexpr bool IsFlagOn(int flags, int flag) {
    return (flags & flag) != 0;
}
constexpr bool IsFlagOff(int flags, int flag) {
    return (flags & flag) == 0;
}

constexpr int FlagOfDigit(int digit) {
    return digit < 0 ? 0 : 1 << (digit & 31);
}
constexpr int FlagOnByDigit(int flags, int digit) {
    return FlagOn(flags, FlagOfDigit(digit));
}
constexpr int FlagOffByDigit(int flags, int digit) {
    return FlagOff(flags, FlagOfDigit(digit));
}
constexpr bool IsFlagOnByDigit(int flags, int digit) {
    return IsFlagOn(flags, FlagOfDigit(digit));
}
constexpr bool IsFlagOffByDigit(int flags, int digit) {
    return IsFlagOn(~flags, FlagOfDigit(digit));
}

constexpr int CreateFlag(std::span<const int> digits) {
    int flags = 0;
    for (const int digit : digits) flags = FlagOnByDigit(flags, digit);
    return flags;
}

constexpr int NumberOfSetBits(int i) {
    return std::popcount(static_cast<unsigned>(i));
}
constexpr int NumberOfZeroBits(int i) {
    return NumberOfSetBits(~i);
}

}  // namespace LocalApplication::Util
