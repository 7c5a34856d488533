// Setting a part of an object's placement in one call. Positions are in the world unless they are called
// local.
#pragma once

#include "foundation/scene/AnyObject.h"

namespace LocalApplication::TransformExtensions {

void SetPos(AnyObject t, float x, float y, float z);
void SetLocalPos(AnyObject t, float x, float y, float z);

// These keep the coordinates that they do not name.
void SetXY(AnyObject t, float x, float y);
void SetXY(AnyObject t, Vec2 point);
void SetXY(AnyObject t, AnyObject other);
void SetLocalXY(AnyObject t, float x, float y);
void SetLocalXY(AnyObject t, Vec2 point);
void SetZ(AnyObject t, float z);
void SetZ(AnyObject t, Vec3 point);

// Counted from a corner, the middle of an edge or the centre of the main camera's view.
void SetPos(AnyObject t, Vec3 offset, Anchor anchor);
void SetXY(AnyObject t, Vec2 offset, Anchor anchor);

void SetPosXToPositive(AnyObject t);
void SetPosXToNegative(AnyObject t);
void SetLocalPosXToPositive(AnyObject t);
void SetLocalPosXToNegative(AnyObject t);

void FlipX(AnyObject t);
void FlipY(AnyObject t);
void FlipZ(AnyObject t);
void SetLocalScaleXToPositive(AnyObject t);
void SetLocalScaleXToNegative(AnyObject t);
void SetLocalScale(AnyObject t, float scale);

void SetParent(AnyObject child, AnyObject parent, bool worldPositionStays = false);

}  // namespace LocalApplication::TransformExtensions
