// Shapes in an object's own space. They take taps, answer point tests and stop rigid bodies.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Collider : public Component {
public:
    static void Describe(Description<Collider>& d);

    // False while the collider is not live.
    bool Contains(Vec2 worldPoint) const;
    // The corners in world space.
    std::vector<Vec2> Outline() const;

    Vec2 offset{};

private:
    virtual std::vector<Vec2> Corners() const = 0;
};

class BoxCollider : public Collider {
public:
    static void Describe(Description<BoxCollider>& d);

    Vec2 size{1, 1};

private:
    std::vector<Vec2> Corners() const override;
};

class PolygonCollider : public Collider {
public:
    static void Describe(Description<PolygonCollider>& d);

    std::vector<Vec2> points;

private:
    std::vector<Vec2> Corners() const override { return points; }
};
