#include "foundation/util/Arrow.h"

#include <glm/geometric.hpp>

namespace LocalApplication::Util {

void NoramlizeFlickBase() {
    const Vec3 upLeft = Normalized(*FlickUpBase + *FlickLeftBase);
    const Vec3 upRight = Normalized(*FlickUpBase + *FlickRightBase);
    const Vec3 downLeft = Normalized(*FlickDownBase + *FlickLeftBase);
    const Vec3 downRight = Normalized(*FlickDownBase + *FlickRightBase);
    FlickUpBase = upLeft + upRight;
    FlickDownBase = downLeft + downRight;
    FlickLeftBase = upLeft + downLeft;
    FlickRightBase = upRight + downRight;
}

Arrow GetVectorArrowDirection(Vec3 v, int degree) {
    const double threshold = std::cos(double{Radian(static_cast<float>(degree / 2))});
    const auto along = [&](const Direction& base) { return glm::dot(Normalized(v), *base) > threshold; };
    if (along(FlickUpBase)) return Arrow::Up;
    if (along(FlickDownBase)) return Arrow::Down;
    if (along(FlickLeftBase)) return Arrow::Left;
    if (along(FlickRightBase)) return Arrow::Right;
    return Arrow::Unknown;
}

}  // namespace LocalApplication::Util
