/*
 * Places a shape's corners in the world and tests points against the outline they form; derived
 * colliders supply just the corners.
 */
#include "platform/physics/Collider.h"

#include "platform/scene/Description.h"

void Collider::Describe(Description<Collider>& d) {
    d.Field("offset", &Collider::offset);
}

// A ray to the right crosses the outline an odd number of times from inside.
bool Collider::Contains(Vec2 point) const {
    if (!Live()) return false;
    const auto outline = Outline();
    bool inside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // An end level with the point counts as below it, so a corner shared by two edges is not
        // counted twice. Level edges fail the first test, which keeps the division from meeting
        // zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

std::vector<Vec2> Collider::Outline() const {
    const Affine toWorld = Object().LocalToWorld();
    auto corners = Corners();
    // The offset is added in the object's own space, so it turns and scales with the object.
    for (Vec2& corner : corners) corner = toWorld(corner + offset);
    return corners;
}

void BoxCollider::Describe(Description<BoxCollider>& d) {
    d.Base<Collider>();
    d.Field("size", &BoxCollider::size);
}

std::vector<Vec2> BoxCollider::Corners() const {
    const Vec2 half = size * 0.5f;
    // The corners go round the box, as Outline's users join neighbours into edges.
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

void PolygonCollider::Describe(Description<PolygonCollider>& d) {
    d.Base<Collider>();
    d.Field("points", &PolygonCollider::points);
}
