/*
 * Every setter writes straight into the UiRect of the object, and a null object throws. The origin
 * functions all go through MoveOrigin, which sets pivot and anchors to one point, and the
 * negative-keeps rule is applied in SetUnlessNegative alone.
 */
#include "foundation/scene/RectTransformExtensions.h"

namespace LocalApplication::RectTransformExtensions {
namespace {

// Marks a component to leave alone. Any negative number would do, since only the sign is tested.
constexpr float Kept = -1;

// Each axis is decided by itself: (-1, 40) on (100, 20) gives (100, 40). Zero is a real value and
// is written.
void SetUnlessNegative(Vec2& target, Vec2 value) {
    if (value.x >= 0) target.x = value.x;
    if (value.y >= 0) target.y = value.y;
}

void MoveOrigin(AnyObject rt, Vec2 point) {
    SetPivot(rt, point);
    SetAnchor(rt, point);
}

}  // namespace

void SetXYRt(AnyObject rt, Vec2 position, std::optional<Anchor> origin) {
    // The position is written last and is not adjusted to the new origin, so it is meant relative
    // to that origin.
    if (origin) SetOrigin(rt, *origin);
    rt->Ui().anchoredPosition = position;
}

void SetXYRt(AnyObject rt, float x, float y, std::optional<Anchor> origin) {
    SetXYRt(rt, Vec2(x, y), origin);
}

float GetWidthRt(AnyObject rt) {
    return rt->Ui().sizeDelta.x;
}

float GetHeightRt(AnyObject rt) {
    return rt->Ui().sizeDelta.y;
}

void SetSizeRt(AnyObject rt, float x, float y) {
    SetUnlessNegative(rt->Ui().sizeDelta, {x, y});
}

void SetSizeRt(AnyObject rt, float side) {
    SetSizeRt(rt, side, side);
}

void SetSizeRt(AnyObject rt, Vec2 size) {
    // Assigned directly, past SetUnlessNegative, so (-1, 40) here does store a width of -1.
    rt->Ui().sizeDelta = size;
}

void AddSizeRt(AnyObject rt, float x, float y) {
    rt->Ui().sizeDelta += Vec2(x, y);
}

void SetOrigin(AnyObject rt, Anchor origin) {
    // An anchor outside the nine leaves pivot and anchors as they are.
    if (const auto point = PointOf(origin)) MoveOrigin(rt, *point);
}

void SetOriginToTop(AnyObject rt) {
    // Only y changes: pivot, anchorMin and anchorMax get y = 1 and keep their x. The other
    // one-sided functions work the same way on their axis.
    MoveOrigin(rt, {Kept, 1});
}

void SetOriginToBottom(AnyObject rt) {
    MoveOrigin(rt, {Kept, 0});
}

void SetOriginToLeft(AnyObject rt) {
    MoveOrigin(rt, {0, Kept});
}

void SetOriginToRight(AnyObject rt) {
    MoveOrigin(rt, {1, Kept});
}

void SetOriginToCenterX(AnyObject rt) {
    MoveOrigin(rt, {0.5f, Kept});
}

void SetOriginToCenterY(AnyObject rt) {
    MoveOrigin(rt, {Kept, 0.5f});
}

void SetPivot(AnyObject rt, Vec2 point) {
    SetUnlessNegative(rt->Ui().pivot, point);
}

void SetAnchorMin(AnyObject rt, Vec2 point) {
    SetUnlessNegative(rt->Ui().anchorMin, point);
}

void SetAnchorMax(AnyObject rt, Vec2 point) {
    SetUnlessNegative(rt->Ui().anchorMax, point);
}

// Both corners get the same point, so on each axis that is written the anchors coincide.
void SetAnchor(AnyObject rt, Vec2 point) {
    SetAnchorMin(rt, point);
    SetAnchorMax(rt, point);
}

std::optional<Vec2> PointOf(Anchor anchor) {
    // The range test relies on UpperLeft being the first enumerator and LowerRight the last. It
    // keeps a number cast to Anchor from reaching AnchorPoint.
    if (anchor < Anchor::UpperLeft || anchor > Anchor::LowerRight) return std::nullopt;
    return AnchorPoint(anchor);
}

}  // namespace LocalApplication::RectTransformExtensions
