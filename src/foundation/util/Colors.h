// Colours from channels of 0 to 255, and changing the colour of anything that has one.
#pragma once

#include <utility>

#include "platform/core/Math.h"

namespace LocalApplication::Util {

constexpr Color GetColor(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}
constexpr Color GetMonoColor(int n, int a = 255) {
    return GetColor(n, n, n, a);
}
inline bool Equals(const Color& a, const Color& b) {
    return a == b;
}

template <class T>
concept Coloured = std::same_as<decltype(T::color), Color>;

// Nothing happens unless both exist.
void SwapColor(Coloured auto* a, Coloured auto* b) {
    if (a && b) std::swap(a->color, b->color);
}

void SetRed(Coloured auto& graphic, float r) {
    graphic.color.r = r;
}
void SetGreen(Coloured auto& graphic, float g) {
    graphic.color.g = g;
}
void SetBlue(Coloured auto& graphic, float b) {
    graphic.color.b = b;
}
void SetAlpha(Coloured auto& graphic, float a) {
    graphic.color.a = a;
}

}  // namespace LocalApplication::Util
