#include "foundation/graphics/SpriteRendererExtensions.h"

#include "foundation/graphics/SpriteUtil.h"
#include "foundation/scene/CameraUtil.h"
#include "foundation/scene/RectTransformExtensions.h"
#include "foundation/scene/TransformExtensions.h"

namespace LocalApplication::SpriteRendererExtensions {

using CameraUtil::ViewportToWorldPoint;

SceneObject& GetRoot(const SpriteRenderer& sr) {
    return *AnyObject(sr.Object().Parent());
}

bool SetSprite(SpriteRenderer& sr, const Sprite& sprite) {
    if (sprite) sr.sprite = sprite;
    return static_cast<bool>(sprite);
}

bool SetSprite(SpriteRenderer& sr, int imageId) {
    return SetSprite(sr, SpriteUtil::GetSprite(imageId));
}

bool SetSprite(SpriteRenderer& sr, const std::string& fullPath) {
    return SetSprite(sr, SpriteUtil::GetSpriteFromFullPath(fullPath));
}

bool SetSpriteFromResource(SpriteRenderer& sr, std::string_view resourcePath) {
    return SetSprite(sr, SpriteUtil::GetSpriteFromResource(resourcePath));
}

void SetZ(SpriteRenderer& sr, float z) {
    TransformExtensions::SetZ(GetRoot(sr), z);
}

void SetXY(SpriteRenderer& sr, Vec2 position) {
    TransformExtensions::SetXY(GetRoot(sr), position);
}

void SetXY(SpriteRenderer& sr, AnyObject other) {
    TransformExtensions::SetXY(GetRoot(sr), other);
}

void SetXY(SpriteRenderer& sr, Vec2 offset, Anchor anchor) {
    TransformExtensions::SetXY(GetRoot(sr), offset, anchor);
}

void SetXY(SpriteRenderer& sr, Vec2 offset, Anchor anchor, Anchor pivot) {
    SetXY(sr, Vec3(offset, 0), ViewportToWorldPoint(anchor), Vec3(CalcPivotPosition(sr, pivot), 0));
}

void SetXY(SpriteRenderer& sr, Vec2 offset, Vec2 viewportPoint, Vec2 pivotFactors) {
    SetXY(sr, Vec3(offset, 0), ViewportToWorldPoint(viewportPoint),
          Vec3(CalcPivotPosition(sr, pivotFactors), 0));
}

void SetXY(SpriteRenderer& sr, Vec3 parentPos, Vec3 parentOrigin, Vec3 localPos) {
    TransformExtensions::SetLocalXY(GetRoot(sr), parentPos + parentOrigin);
    TransformExtensions::SetLocalXY(sr, localPos);
}

void SetPos(SpriteRenderer& sr, float x, float y, float z) {
    SetPos(sr, {x, y, z});
}

void SetPos(SpriteRenderer& sr, Vec3 parentPos) {
    GetRoot(sr).SetLocalPosition(parentPos);
}

void SetPos(SpriteRenderer& sr, Vec3 parentPos, Vec3 parentOrigin, Vec3 localPos) {
    SetPos(sr, parentPos + parentOrigin);
    sr.Object().SetLocalPosition(localPos);
}

Vec2 CalcPivotPosition(const SpriteRenderer& sr, Anchor pivot) {
    const Vec2 centre(0.5f);
    return CalcPivotPosition(sr, centre - RectTransformExtensions::PointOf(pivot).value_or(centre));
}

Vec2 CalcPivotPosition(const SpriteRenderer& sr, Vec2 factors) {
    return factors * Vec2(sr.Object().localScale) * sr.sprite.NativeSize() / Sprite::UnitsPerWorldUnit;
}

}  // namespace LocalApplication::SpriteRendererExtensions
