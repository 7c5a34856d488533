// Arithmetic for amounts and timers that come from a save file, and may therefore hold anything.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

constexpr int Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(std::int64_t a, std::int64_t b) {
    return Saturate(a + b);
}
