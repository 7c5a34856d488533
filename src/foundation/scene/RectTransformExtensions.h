// Setting a part of an object's UiRect in one call. Where x and y come as two numbers of a size, a pivot or
// an anchor, a negative one keeps what is there.
#pragma once

#include "foundation/scene/AnyObject.h"

namespace LocalApplication::RectTransformExtensions {

// The anchored position, after moving the origin if one is given.
void SetXYRt(AnyObject rt, Vec2 position, std::optional<Anchor> origin = {});
void SetXYRt(AnyObject rt, float x, float y, std::optional<Anchor> origin = {});

float GetWidthRt(AnyObject rt);
float GetHeightRt(AnyObject rt);
void SetSizeRt(AnyObject rt, float x, float y);
void SetSizeRt(AnyObject rt, float side);
// This form takes negative values as they are.
void SetSizeRt(AnyObject rt, Vec2 size);
void AddSizeRt(AnyObject rt, float x, float y);

// The origin is the pivot and both anchors, all at one point.
void SetOrigin(AnyObject rt, Anchor origin);
inline void SetOriginRt(AnyObject rt, Anchor origin) {
    SetOrigin(rt, origin);
}
void SetOriginToTop(AnyObject rt);
void SetOriginToBottom(AnyObject rt);
void SetOriginToLeft(AnyObject rt);
void SetOriginToRight(AnyObject rt);
void SetOriginToCenterX(AnyObject rt);
void SetOriginToCenterY(AnyObject rt);

// A negative component keeps what is there in these too.
void SetPivot(AnyObject rt, Vec2 point);
void SetAnchorMin(AnyObject rt, Vec2 point);
void SetAnchorMax(AnyObject rt, Vec2 point);
void SetAnchor(AnyObject rt, Vec2 point);

// Nothing for a value that is none of the nine.
std::optional<Vec2> PointOf(Anchor anchor);

}  // namespace LocalApplication::RectTransformExtensions
