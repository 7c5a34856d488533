// Arithmetic on vectors.
#pragma once

#include <cmath>

#include "foundation/util/Numbers.h"
#include "platform/core/Math.h"

namespace LocalApplication::Util {

// Of length 1, or zero for a vector that is too short to have a direction.
Vec3 Normalized(Vec3 v);
float NormDot(Vec3 a, Vec3 b);

// Halves go to the even neighbour, here and in MaxInt and MinInt.
Vec3 Round(Vec3 v);
Vec3 Clip(Vec3 n, Vec3 min, Vec3 max);

// The largest and the smallest component.
inline float Max(Vec2 v) {
    return std::max(v.x, v.y);
}
inline float Max(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}
inline float Min(Vec2 v) {
    return std::min(v.x, v.y);
}
inline float Min(Vec3 v) {
    return std::min({v.x, v.y, v.z});
}

template <class Vector>
int MaxInt(Vector v) {
    return RoundToInt(Max(v));
}

template <class Vector>
int MinInt(Vector v) {
    return RoundToInt(Min(v));
}

// A point on a sphere. It starts along z, turns `angleUp` degrees towards x, and rises by `angleForward`.
Vec3 CalcAroundPos(float angleUp, float angleForward, float distance);
Vec3 CalcAroundPos(Vec3 target, float angleUp, float angleForward, float distance);

}  // namespace LocalApplication::Util

namespace VectorUtil {

inline constexpr Vec2 CenterVector2{0.5f, 0.5f};
inline constexpr Vec3 CenterVector3{0.5f, 0.5f, 0.5f};

inline Vec3 AbsX(Vec3 v) {
    return {std::abs(v.x), v.y, v.z};
}
inline Vec3 AbsY(Vec3 v) {
    return {v.x, std::abs(v.y), v.z};
}
inline Vec3 NegativeAbsX(Vec3 v) {
    return {-std::abs(v.x), v.y, v.z};
}
inline Vec3 NegativeAbsY(Vec3 v) {
    return {v.x, -std::abs(v.y), v.z};
}
inline void AbsX(Vec3* v) {
    *v = AbsX(*v);
}
inline void NegativeAbsX(Vec3* v) {
    *v = NegativeAbsX(*v);
}

}  // namespace VectorUtil
