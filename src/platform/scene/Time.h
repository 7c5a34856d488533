// The time of the running frame. It stands still while the game is paused.
#pragma once

#include <cstdint>

namespace Time {

inline constexpr float FixedStep = 0.02f;

// Seconds since the frame before.
float Delta();
// The sum of all frames' seconds.
double Elapsed();
std::int64_t Frame();

}  // namespace Time
