// Vectors, rectangles, colours and 2D placements. x grows to the right and y upwards, on the screen too.
#pragma once

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_int2.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Size = glm::ivec2;

struct Rect {
    Vec2 min{};
    Vec2 size{};

    Vec2 Max() const { return min + size; }
    Vec2 Centre() const { return min + size * 0.5f; }
    bool Empty() const { return size.x <= 0 || size.y <= 0; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < Max().x && p.y < Max().y; }
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Margins&) const = default;
};

// Channels run from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Grey(float level) { return {level, level, level, 1}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

// Where one space lies in another: the images of its two axes and of its origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{};

    static Affine Of(Vec2 position, float degrees, Vec2 scale);

    Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
    // The placement that applies `inner` first.
    Affine operator*(const Affine& inner) const;
    // A space scaled to nothing has no inverse; its points all map to the origin.
    Affine Inverse() const;
    // The upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;
};
