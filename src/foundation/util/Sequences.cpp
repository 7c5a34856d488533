/*
 * Splits whole numbers lazily: each sequence carries its own state in a mutable lambda and works
 * out one element per call.
 */
#include "foundation/util/Sequences.h"

#include <cstdint>
#include <numeric>
#include <string>
#include <utility>

namespace LocalApplication::Util {

int CountDigits(int n) {
    // The minus sign is counted and taken off again, so -120 gives 4 - 1 = 3.
    return static_cast<int>(std::to_string(n).size()) - (n < 0 ? 1 : 0);
}

Sequence<int> EnumDigit(int n) {
    return Sequence<int>([n]() mutable -> std::optional<int> {
        if (n == 0) return std::nullopt;
        return std::exchange(n, n / 10) % 10;
    });
}

Sequence<int> Range(int start, int end, int step) {
    // Counting in 64 bits keeps the last step from overflowing when end is near the largest int.
    return Sequence<int>([=, next = std::int64_t{start}]() mutable -> std::optional<int> {
        if (next >= end) return std::nullopt;
        return static_cast<int>(std::exchange(next, next + step));
    });
}

Sequence<int> SplitQuantityByRatio(int q, std::vector<int> ratios) {
    double total = std::accumulate(ratios.begin(), ratios.end(), 0.0);
    if (total == 0) {
        // Without any ratios a single one is made up, so that q comes out whole.
        ratios.assign(std::max<std::size_t>(ratios.size(), 1), 1);
        total = static_cast<double>(ratios.size());
    }
    return Sequence<int>([=, rest = std::int64_t{q}, i = std::size_t{0}]() mutable -> std::optional<int> {
        if (i == ratios.size()) return std::nullopt;
        const double ratio = ratios[i++];
        // Shares are cut towards zero, and the last makes up the loss: 10 by 1, 1, 1 gives 3, 3,
        // 4.
        const auto share = i == ratios.size() ? rest : static_cast<std::int64_t>(ratio * q / total);
        rest -= share;
        return static_cast<int>(share);
    });
}

}  // namespace LocalApplication::Util
