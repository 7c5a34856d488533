/*
 * Keeps the shared generators and builds chances, weighted picks, splits and random text on
 * integer draws that include both bounds.
 */
#include "foundation/util/Random.h"

#include <array>

#include "platform/core/Utf8.h"

namespace LocalApplication::Util {

Xorshift& GetRandom(int randId) {
    static std::array<std::optional<Xorshift>, RandomId::Max> rands;
    // An id outside 0 to 2 throws std::out_of_range.
    auto& slot = rands.at(randId);
    return slot ? *slot : slot.emplace();
}

bool RandomTrue(int numerator, int denominator, Xorshift& rand) {
    // With 50 of 100, the draws 1 to 50 succeed and 51 to 100 fail.
    return RandomInt(1, denominator, rand) <= numerator;
}

int WeightedChoice(std::span<const int> weights, Xorshift& rand) {
    const int total = Sum(weights);
    if (total <= 0) return -1;
    // With weights 2, 0, 3 a draw of 2 runs down to 0, 0 and -3, which picks index 2. A weight of
    // 0 is never picked.
    std::int64_t left = RandomInt(total - 1, rand);
    for (int i = 0; i <= LastIndex(weights); ++i)
        if ((left -= weights[i]) < 0) return i;
    return -1;
}

Sequence<int> EnumRandomWeights(Xorshift& rand, int value, int count) {
    // The generator is held by reference, so it has to outlive the sequence.
    return Sequence<int>([&rand, value, count]() mutable -> std::optional<int> {
        if (count <= 0) return std::nullopt;
        if (--count == 0) return value;
        const int part = value > 0 ? RandomInt(value, rand) : 0;
        value -= part;
        return part;
    });
}

std::vector<int> RandomWeights(int value, int count, Xorshift& rand) {
    return EnumRandomWeights(rand, value, count).ToVector();
}

std::string RandomString(std::string_view sample, int length) {
    const auto picks = RandomArray(Utf8::Decode(sample), length);
    return Utf8::Encode({picks.data(), picks.size()});
}

}  // namespace LocalApplication::Util
