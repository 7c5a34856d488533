// The xorshift128 generator, for sequences that a seed has to reproduce. The game's own draws use Dice.
#pragma once

#include <cstdint>

namespace LocalApplication {

class Xorshift {
public:
    using Word = std::uint32_t;

    // Seeded from the clock.
    Xorshift();
    explicit Xorshift(std::uint64_t seed) { SetSeed(seed); }
    Xorshift(Word x, Word y, Word z, Word w) : X(x), Y(y), Z(z), W(w) {}

    void SetSeed(std::uint64_t seed);
    void SetSeed(Word x, Word y, Word z, Word w) { *this = {x, y, z, w}; }

    // Each takes exactly one step.
    Word NextUInt32();
    int NextInt32() { return static_cast<int>(NextUInt32()); }
    // Both bounds are included. Throws std::out_of_range when `max` is just below `min`, an empty range.
    int NextInt(int min, int max);
    // `max` is not included.
    float NextFloat(float min, float max);

    Word X, Y, Z, W;
};

}  // namespace LocalApplication
