// Whole numbers taken apart: into digits, steps and shares.
#pragma once

#include "foundation/collections/Sequence.h"

namespace LocalApplication::Util {

// The sign is ignored, and 0 has one digit.
int CountDigits(int n);
// From the ones digit on, each with the sign of n. 0 has none.
Sequence<int> EnumDigit(int n);

// While below `end`. With a step of 0 or less, the reader has to stop it.
Sequence<int> Range(int start, int end, int step = 1);
inline Sequence<int> Range(int end) {
    return Range(0, end);
}

// One share of q per ratio; the last takes the rest. Ratios that sum to 0 count as equal.
Sequence<int> SplitQuantityByRatio(int q, std::vector<int> ratios);

}  // namespace LocalApplication::Util
