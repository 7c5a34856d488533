#include "foundation/util/Numbers.h"

#include <cmath>

namespace LocalApplication::Util {
namespace {

using Wide = std::int64_t;

Wide Remainder(Wide x, Wide m) {
    const Wide r = x % m;
    return r < 0 ? r + m : r;
}

int Wrapped(Wide n, int min, int max) {
    const Wide range = Wide{max} - min + 1;
    return static_cast<int>(range) == 0 ? min : static_cast<int>(Remainder(n - min, range) + min);
}

int Saturated(double whole) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(whole) ? 0 : static_cast<int>(Clip(whole, Limits::min(), Limits::max()));
}

}  // namespace

int Mod(int x, int m) {
    return m == 0 ? x : static_cast<int>(Remainder(x, m));
}

int Mod2(int x, int m) {
    return m == 0 ? x : static_cast<int>((Wide{x} % m + m) % m);
}

float Modf(float x, float m) {
    if (m == 0) return x;
    const float r = std::fmod(x, m);
    return r < 0 ? r + m : r;
}

float Modf2(float x, float m) {
    return m == 0 ? x : std::fmod(std::fmod(x, m) + m, m);
}

int RoundToInt(float value) {
    return Saturated(std::nearbyint(value));
}

int FloorToInt(float value) {
    return Saturated(std::floor(value));
}

int CeilToInt(float value) {
    return Saturated(std::ceil(value));
}

int Incr(int n, int min, int max, int addend) {
    return Wrapped(Wide{n} + addend, min, max);
}

int Decr(int n, int min, int max, int addend) {
    return Wrapped(Wide{n} - addend, min, max);
}

int Inc(int n, int min, int max, int addend) {
    return static_cast<int>(Clip(Wide{n} + addend, min, max));
}

int Dec(int n, int min, int max, int addend) {
    return static_cast<int>(Clip(Wide{n} - addend, min, max));
}

}  // namespace LocalApplication::Util
