/*
 * Simulates a ball in a Box2D world of its own, so two rigid bodies do not collide with each
 * other. Enabling builds the world, with the colliders under the parent as fixed walls; each fixed
 * step then moves the ball and copies its place and angle to the object. Everything in the world
 * is in the parent's space, divided by unitsPerMetre.
 */
#include "platform/physics/RigidBody.h"

#include <box2d/box2d.h>

#include <glm/trigonometric.hpp>
#include <numbers>

#include "platform/physics/Collider.h"
#include "platform/scene/Description.h"

namespace {

b2Vec2 ToBox(Vec2 metres) {
    return {metres.x, metres.y};
}

}  // namespace

void RigidBody::Describe(Description<RigidBody>& d) {
    d.Field("radius", &RigidBody::radius);
    d.Field("mass", &RigidBody::mass);
    d.Field("gravity", &RigidBody::gravity);
    d.Field("bounce", &RigidBody::bounce);
    d.Field("friction", &RigidBody::friction);
    d.Field("damping", &RigidBody::damping);
    d.Field("unitsPerMetre", &RigidBody::unitsPerMetre);
}

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::SetVelocity(Vec2 velocity) {
    // Without a body, as while disabled, the call does nothing.
    if (body) body->SetLinearVelocity(ToBox(velocity / unitsPerMetre));
}

void RigidBody::AddForce(Vec2 force) {
    if (body) body->ApplyForceToCenter(ToBox(force / unitsPerMetre), true);
}

void RigidBody::OnEnable() {
    world = std::make_unique<b2World>(ToBox(gravity / unitsPerMetre));
    AddWalls();

    lastPosition = Object().LocalPosition();
    b2BodyDef ball;
    ball.type = b2_dynamicBody;
    ball.position = ToBox(lastPosition / unitsPerMetre);
    ball.linearDamping = ball.angularDamping = damping;
    ball.allowSleep = false;
    body = world->CreateBody(&ball);

    b2CircleShape circle;
    circle.m_radius = radius / unitsPerMetre;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    // Box2D derives mass from density and area, so this gives `mass` back. A radius of 50 at 100
    // units per metre is 0.5 m, with an area of about 0.785; mass 1 then needs a density of about
    // 1.27.
    fixture.density = mass / (std::numbers::pi_v<float> * circle.m_radius * circle.m_radius);
    fixture.friction = friction;
    fixture.restitution = bounce;
    body->CreateFixture(&fixture);
}

void RigidBody::AddWalls() {
    const SceneObject* parent = Object().Parent();
    if (!parent) return;
    // Outlines come in world space, but the ball moves by its local position. The walls are taken
    // once and do not follow colliders that move later.
    const Affine toParent = parent->LocalToWorld().Inverse();
    const b2BodyDef fixed;
    b2Body* walls = world->CreateBody(&fixed);
    for (const Collider* collider : parent->FindAllInChildren<Collider>()) {
        // Edges from the object's own colliders would stand around the ball's start and hold it
        // there.
        if (!collider->Enabled() || collider->Object().IsWithin(Object())) continue;
        const auto outline = collider->Outline();
        for (std::size_t i = 0; i < outline.size(); ++i) {
            b2EdgeShape edge;
            edge.SetTwoSided(ToBox(toParent(outline[i]) / unitsPerMetre),
                             ToBox(toParent(outline[(i + 1) % outline.size()]) / unitsPerMetre));
            walls->CreateFixture(&edge, 0)->SetFriction(friction);
        }
    }
}

void RigidBody::OnFixedUpdate() {
    constexpr int VelocityIterations = 8, PositionIterations = 3;

    const Vec3 position = Object().LocalPosition();
    // A difference means that something else moved the object since the last step; the ball
    // follows and keeps its velocity.
    if (Vec2(position) != lastPosition)
        body->SetTransform(ToBox(Vec2(position) / unitsPerMetre), body->GetAngle());
    world->Step(Time::FixedStep, VelocityIterations, PositionIterations);

    Object().SetLocalPosition(
        {Vec2(body->GetPosition().x, body->GetPosition().y) * unitsPerMetre, position.z});
    Object().rotation = glm::degrees(body->GetAngle());
    // Read back from the object rather than the body, so that rounding does not pass for a move in
    // the next step.
    lastPosition = Object().LocalPosition();
}

void RigidBody::OnDisable() {
    // The world owns the body and frees it, so the pointer must not outlast it.
    body = nullptr;
    world.reset();
}
