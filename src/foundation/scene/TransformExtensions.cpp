/*
 * The overloads narrow down to a few setters that read the current position, replace some
 * components and write the whole vector back. Positions go through the object's own accessors,
 * while the scale is edited in place. A null object throws.
 */
#include "foundation/scene/TransformExtensions.h"

#include "foundation/scene/CameraUtil.h"
#include "foundation/util/Vectors.h"

namespace LocalApplication::TransformExtensions {

using CameraUtil::ViewportToWorldPoint;
using VectorUtil::AbsX;
using VectorUtil::NegativeAbsX;

void SetPos(AnyObject t, float x, float y, float z) {
    t->SetPosition({x, y, z});
}

void SetLocalPos(AnyObject t, float x, float y, float z) {
    t->SetLocalPosition({x, y, z});
}

void SetXY(AnyObject t, float x, float y) {
    // Reads z back in world space, to match SetPos. SetLocalXY does the same with the local
    // position, and mixing the two would shift the depth of an object under a moved parent.
    SetPos(t, x, y, t->Position().z);
}

void SetXY(AnyObject t, Vec2 point) {
    SetXY(t, point.x, point.y);
}

void SetXY(AnyObject t, AnyObject other) {
    SetXY(t, other->Position());
}

void SetLocalXY(AnyObject t, float x, float y) {
    SetLocalPos(t, x, y, t->LocalPosition().z);
}

void SetLocalXY(AnyObject t, Vec2 point) {
    SetLocalXY(t, point.x, point.y);
}

void SetZ(AnyObject t, float z) {
    t->SetPosition({Vec2(t->Position()), z});
}

void SetZ(AnyObject t, Vec3 point) {
    SetZ(t, point.z);
}

void SetPos(AnyObject t, Vec3 offset, Anchor anchor) {
    // The anchor's point has the camera's z, so offset.z counts from the camera: with the camera
    // at z = -10, an offset of 10 puts the object at z = 0.
    t->SetPosition(offset + ViewportToWorldPoint(anchor));
}

void SetXY(AnyObject t, Vec2 offset, Anchor anchor) {
    // The camera's depth is dropped here, and the object keeps its own z.
    SetXY(t, offset + Vec2(ViewportToWorldPoint(anchor)));
}

void SetPosXToPositive(AnyObject t) {
    // This form of AbsX returns the changed vector, which has to be handed to the setter to take
    // effect.
    t->SetPosition(AbsX(t->Position()));
}

void SetPosXToNegative(AnyObject t) {
    t->SetPosition(NegativeAbsX(t->Position()));
}

void SetLocalPosXToPositive(AnyObject t) {
    t->SetLocalPosition(AbsX(t->LocalPosition()));
}

void SetLocalPosXToNegative(AnyObject t) {
    t->SetLocalPosition(NegativeAbsX(t->LocalPosition()));
}

void FlipX(AnyObject t) {
    // Relative to the present sign, so a second call undoes the first. Use
    // SetLocalScaleXToPositive or SetLocalScaleXToNegative where the result must not depend on the
    // earlier state.
    t->localScale.x *= -1;
}

void FlipY(AnyObject t) {
    t->localScale.y *= -1;
}

void FlipZ(AnyObject t) {
    t->localScale.z *= -1;
}

void SetLocalScaleXToPositive(AnyObject t) {
    // Given a pointer, AbsX changes the scale itself, so nothing is written back.
    AbsX(&t->localScale);
}

void SetLocalScaleXToNegative(AnyObject t) {
    NegativeAbsX(&t->localScale);
}

void SetLocalScale(AnyObject t, float scale) {
    t->localScale = Vec3(scale);
}

void SetParent(AnyObject child, AnyObject parent, bool worldPositionStays) {
    // Keeping the local placement means that the child's place in the world follows from the new
    // parent.
    child->SetParent(parent, worldPositionStays ? Keep::WorldPlacement : Keep::LocalPlacement);
}

}  // namespace LocalApplication::TransformExtensions
