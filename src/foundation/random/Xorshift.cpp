/*
 * Produces repeatable numbers from four words of state. Each draw goes through NextUInt32, so the
 * order of calls decides the results.
 */
#include "foundation/random/Xorshift.h"

#include <stdexcept>

#include "foundation/time/TimeUtil.h"

namespace LocalApplication {

Xorshift::Xorshift() : Xorshift(TimeUtil::TickCount()) {}

void Xorshift::SetSeed(std::uint64_t seed) {
    // A fixed word other than 0 keeps the state from being all zeros, which would yield zeros for
    // ever.
    constexpr Word Mixer = 521288629;
    const auto low = static_cast<Word>(seed);
    SetSeed(Mixer, static_cast<Word>(seed >> 32), low, low ^ Mixer);
}

Xorshift::Word Xorshift::NextUInt32() {
    const Word t = X ^ (X << 11);
    // The arguments are worked out before the state changes, so they use the old W.
    SetSeed(Y, Z, W, W ^ (W >> 19) ^ t ^ (t >> 8));
    return W;
}

int Xorshift::NextInt(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min + 1;
    if (span == 0) throw std::out_of_range("cannot draw from an empty range");
    // Only the range of all ints wraps to 0, and every draw lies within it.
    const int count = static_cast<int>(span);
    const std::int64_t draw = NextUInt32();
    return static_cast<int>(min + (count == 0 ? draw : draw % count));
}

float Xorshift::NextFloat(float min, float max) {
    // The quotient ends at 65534 / 65535, below 1.
    constexpr Word Steps = 65535;
    return (max - min) * (static_cast<float>(NextUInt32() % Steps) / Steps) + min;
}

}  // namespace LocalApplication
