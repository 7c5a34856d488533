// For a sprite that sits on a child of a root object. The root is what gets moved, hidden and destroyed; the
// child's own position shifts the sprite so that a corner or an edge of it lies on the root.
#pragma once

#include "foundation/scene/AnyObject.h"
#include "platform/graphics/SpriteRenderer.h"

namespace LocalApplication::SpriteRendererExtensions {

SceneObject& GetRoot(const SpriteRenderer& sr);
inline void Destroy(SpriteRenderer& sr) {
    GetRoot(sr).Destroy();
}
inline void Activate(SpriteRenderer& sr) {
    GetRoot(sr).SetActive(true);
}
inline void Deactivate(SpriteRenderer& sr) {
    GetRoot(sr).SetActive(false);
}

// False, and no change, when there is no such picture.
bool SetSprite(SpriteRenderer& sr, const Sprite& sprite);
bool SetSprite(SpriteRenderer& sr, int imageId);
bool SetSprite(SpriteRenderer& sr, const std::string& fullPath);
bool SetSpriteFromResource(SpriteRenderer& sr, std::string_view resourcePath);

// The root's place in the world; with an anchor, counted from that point of the camera's view.
void SetZ(SpriteRenderer& sr, float z);
void SetXY(SpriteRenderer& sr, Vec2 position);
void SetXY(SpriteRenderer& sr, AnyObject other);
void SetXY(SpriteRenderer& sr, Vec2 offset, Anchor anchor);

// Local places. With a pivot, that point of the sprite ends on the root.
void SetXY(SpriteRenderer& sr, Vec2 offset, Anchor anchor, Anchor pivot);
void SetXY(SpriteRenderer& sr, Vec2 offset, Vec2 viewportPoint, Vec2 pivotFactors);
void SetXY(SpriteRenderer& sr, Vec3 parentPos, Vec3 parentOrigin, Vec3 localPos);
void SetPos(SpriteRenderer& sr, float x, float y, float z);
void SetPos(SpriteRenderer& sr, Vec3 parentPos);
void SetPos(SpriteRenderer& sr, Vec3 parentPos, Vec3 parentOrigin, Vec3 localPos);

// The child's shift for a pivot, or for shares of the sprite's width and height.
Vec2 CalcPivotPosition(const SpriteRenderer& sr, Anchor pivot);
Vec2 CalcPivotPosition(const SpriteRenderer& sr, Vec2 factors);

}  // namespace LocalApplication::SpriteRendererExtensions
