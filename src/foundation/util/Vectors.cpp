/*
 * Works on vectors component by component, and turns angles and a distance into an offset that can
 * be added to a target.
 */
#include "foundation/util/Vectors.h"

#include <glm/geometric.hpp>

namespace LocalApplication::Util {

Vec3 Normalized(Vec3 v) {
    constexpr float Shortest = 0.00001f;
    const float length = glm::length(v);
    // Avoids dividing by almost nothing; NormDot is therefore 0 when either vector is this short.
    return length > Shortest ? v / length : Vec3(0);
}

float NormDot(Vec3 a, Vec3 b) {
    return glm::dot(Normalized(a), Normalized(b));
}

Vec3 Round(Vec3 v) {
    return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)};
}

Vec3 Clip(Vec3 n, Vec3 min, Vec3 max) {
    return {Clip(n.x, min.x, max.x), Clip(n.y, min.y, max.y), Clip(n.z, min.z, max.z)};
}

Vec3 CalcAroundPos(float angleUp, float angleForward, float distance) {
    const float turn = Radian(angleUp), rise = Radian(angleForward);
    // With a distance of 2, angles 90 and 0 give about (2, 0, 0), and 0 and 90 give about (0, 2,
    // 0).
    return distance * Vec3(std::sin(turn) * std::cos(rise), std::sin(rise), std::cos(turn) * std::cos(rise));
}

Vec3 CalcAroundPos(Vec3 target, float angleUp, float angleForward, float distance) {
    return target + CalcAroundPos(angleUp, angleForward, distance);
}

}  // namespace LocalApplication::Util
