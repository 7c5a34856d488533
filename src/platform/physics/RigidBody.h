// A ball that falls, rolls and bounces among the colliders below its parent. Everything is measured in the
// parent's space, and the colliders are taken as they stand when the ball becomes live.
#pragma once

#include <memory>

#include "platform/scene/Component.h"

class b2Body;
class b2World;

class RigidBody : public Component {
public:
    static void Describe(Description<RigidBody>& d);

    RigidBody();
    ~RigidBody() override;

    // These two do nothing unless the ball is live. A force pushes for one fixed step.
    void SetVelocity(Vec2 velocity);
    void AddForce(Vec2 force);

private:
    void OnEnable() override;
    void OnFixedUpdate() override;
    void OnDisable() override;

    void AddWalls();

    float radius = 20;
    float mass = 1;
    Vec2 gravity{0, -980};
    float bounce = 0.3f;
    float friction = 0.4f;
    float damping = 0;
    // The simulation is at its best when the ball is a fraction of a metre across.
    float unitsPerMetre = 100;

    std::unique_ptr<b2World> world;
    b2Body* body = nullptr;
    // Where the last step left the object, to notice when someone else has moved it.
    Vec2 lastPosition{};
};
