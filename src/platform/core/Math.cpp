/*
 * Does the arithmetic of rectangles and placements, with an affine held as two axis images and an
 * origin.
 */
#include "platform/core/Math.h"

#include <cmath>
#include <glm/common.hpp>
#include <numbers>

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 low = glm::max(min, other.min);
    // Spans 0 to 2 and 5 to 6 would give a size of 2 - 5 = -3, so it is clamped to an empty 0.
    return {low, glm::max(glm::min(Max(), other.Max()) - low, Vec2(0))};
}

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians), sin = std::sin(radians);
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Affine Affine::operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
}

Affine Affine::Inverse() const {
    const float determinant = x.x * y.y - y.x * x.y;
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {}};
    // The origin is still zero here, so this call applies the inverse axes alone.
    inverse.origin = -inverse(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 across = x * rect.size.x, up = y * rect.size.y;
    // An axis image that points left or down moves the minimum corner by its negative part.
    return {(*this)(rect.min) + glm::min(across, Vec2(0)) + glm::min(up, Vec2(0)),
            glm::abs(across) + glm::abs(up)};
}
