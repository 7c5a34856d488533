// Remainders, angles, and stepping and clipping within bounds. Nothing here divides by zero or overflows.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>

namespace LocalApplication::Util {

// Never negative for a positive m. The 2-forms take the sign of a negative m. An m of 0 gives x.
int Mod(int x, int m);
int Mod2(int x, int m);
float Modf(float x, float m);
float Modf2(float x, float m);

// Halves go to the even neighbour, and what an int cannot hold to its limits.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

template <std::floating_point T>
constexpr T Radian(T degree) {
    return degree * std::numbers::pi_v<T> / 180;
}

template <std::floating_point T>
constexpr T Degree(T radian) {
    return radian * (180 / std::numbers::pi_v<T>);
}

// Unlike std::clamp, the bounds may cross; then `max` wins.
template <class T>
constexpr T Clip(T n, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return std::min(std::max(n, min), max);
}

template <class T>
constexpr void Clip(T* n, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    *n = Clip(*n, min, max);
}

constexpr int ClipMin(int n, int min) {
    return std::max(n, min);
}
constexpr int ClipMax(int n, int max) {
    return std::min(n, max);
}
constexpr int ClipMinus(int n) {
    return std::max(n, 0);
}
constexpr float ClipfMin(float n, float min) {
    return std::max(n, min);
}
constexpr float ClipfMax(float n, float max) {
    return std::min(n, max);
}
constexpr float ClipfMinus(float n) {
    return std::max(n, 0.f);
}

// Steps that wrap around within [min, max].
int Incr(int n, int min, int max, int addend = 1);
int Decr(int n, int min, int max, int addend = 1);
inline int Incr(int n, int max) {
    return Incr(n, 0, max);
}
inline int Decr(int n, int max) {
    return Decr(n, 0, max);
}

// Steps that stop at the bounds: by default 0 and the type's largest value.
int Inc(int n, int min, int max, int addend = 1);
int Dec(int n, int min, int max, int addend = 1);
inline float Inc(float n, float min, float max, float addend) {
    return Clip(n + addend, min, max);
}
inline float Dec(float n, float min, float max, float addend) {
    return Clip(n - addend, min, max);
}

template <class T>
concept IntOrShort = std::same_as<T, int> || std::same_as<T, short>;

template <IntOrShort T>
T Inc(T n, std::type_identity_t<T> max = std::numeric_limits<T>::max()) {
    return static_cast<T>(Inc(n, 0, max));
}

template <IntOrShort T>
T Dec(T n, std::type_identity_t<T> max = std::numeric_limits<T>::max()) {
    return static_cast<T>(Dec(n, 0, max));
}

}  // namespace LocalApplication::Util
