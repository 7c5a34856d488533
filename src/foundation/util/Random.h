// Three streams of reproducible random numbers, and what can be drawn from them. A draw uses the default
// stream unless it is given a generator. Picking from nothing throws std::out_of_range.
#pragma once

#include <span>
#include <string>

#include "foundation/collections/Sequence.h"
#include "foundation/random/Xorshift.h"
#include "foundation/util/Arrays.h"

namespace LocalApplication {

namespace RandomId {
inline constexpr int Default = 0, Map = 1, ObjectPose = 2, Max = 3;
}

namespace Util {

// A stream is seeded from the clock when it is first used.
Xorshift& GetRandom(int randId = RandomId::Default);

// With one seed of 64 bits, or with the four words.
void SetRandomSeed(int randId, auto... seed) {
    GetRandom(randId).SetSeed(seed...);
}

// An int's bounds are included; a float's upper bound is not.
inline int RandomInt(Xorshift& rand = GetRandom()) {
    return rand.NextInt32();
}
inline int RandomInt(int max, Xorshift& rand = GetRandom()) {
    return rand.NextInt(0, max);
}
inline int RandomInt(int min, int max, Xorshift& rand = GetRandom()) {
    return rand.NextInt(min, max);
}
inline float RandomFloat(Xorshift& rand = GetRandom()) {
    return rand.NextFloat(0, 1);
}
inline float RandomFloat(float min, float max, Xorshift& rand = GetRandom()) {
    return rand.NextFloat(min, max);
}

bool RandomTrue(int numerator, int denominator, Xorshift& rand = GetRandom());
inline bool RandomTrue(Xorshift& rand = GetRandom()) {
    return RandomTrue(50, 100, rand);
}
inline bool RandomTrueByPercent(int percent, Xorshift& rand = GetRandom()) {
    return RandomTrue(percent, 100, rand);
}
inline bool RandomTrueByPermyriad(int permyriad) {
    return RandomTrue(permyriad, 10000);
}

// An index, with a chance in proportion to its weight; -1 when nothing has any.
int WeightedChoice(std::span<const int> weights, Xorshift& rand = GetRandom());

auto WeightedChoice(std::span<const int> weights, const List auto& values, Xorshift& rand = GetRandom()) {
    return ElementAt(values, WeightedChoice(weights, rand));
}

// `count` parts that add up to `value`. Each reading of the sequence draws anew.
Sequence<int> EnumRandomWeights(Xorshift& rand, int value, int count);
std::vector<int> RandomWeights(int value, int count, Xorshift& rand = GetRandom());

int RandomIndex(const List auto& a, Xorshift& rand = GetRandom()) {
    return RandomInt(LastIndex(a), rand);
}
auto RandomChoice(const List auto& a, Xorshift& rand = GetRandom()) {
    return ElementAt(a, RandomIndex(a, rand));
}

template <NamedEnum E>
E RandomEnumValue(Xorshift& rand = GetRandom()) {
    return RandomChoice(GetEnumValues<E>(), rand);
}

template <List T>
auto RandomArray(const T& sample, int length) {
    std::vector<std::ranges::range_value_t<T>> picks;
    while (std::ssize(picks) < length) picks.push_back(RandomChoice(sample));
    return picks;
}

auto RandomArray(const List auto& sample, int minLength, int maxLength) {
    return RandomArray(sample, RandomInt(minLength, maxLength));
}

std::string RandomString(std::string_view sample, int length);

// Swaps each element with any other, so some orders are a little likelier than the rest.
template <List T>
T& Shuffle(T& list) {
    const auto first = std::ranges::begin(list);
    for (int i = 0; i <= LastIndex(list); ++i) std::ranges::iter_swap(first + i, first + RandomIndex(list));
    return list;
}

}  // namespace Util
}  // namespace LocalApplication
