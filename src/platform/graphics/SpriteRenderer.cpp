/*
 * Places a sprite in the world by its pivot, flips and object, and adds it to a DrawList. Bounds
 * and Draw share one rectangle and one transform, so they agree.
 */
#include "platform/graphics/SpriteRenderer.h"

#include "platform/graphics/DrawList.h"
#include "platform/scene/Description.h"

void SpriteRenderer::Describe(Description<SpriteRenderer>& d) {
    d.Field("sprite", &SpriteRenderer::sprite);
    d.Field("color", &SpriteRenderer::color);
    d.Field("order", &SpriteRenderer::order);
    d.Field("flipX", &SpriteRenderer::flipX);
    d.Field("flipY", &SpriteRenderer::flipY);
}

Rect SpriteRenderer::Bounds() const {
    return PictureToWorld().Bounds(Local());
}

void SpriteRenderer::Draw(DrawList& list, const Affine& worldToScreen) const {
    if (sprite)
        list.Add(sprite, {{0, 0}, sprite.NativeSize()}, Local(), worldToScreen * PictureToWorld(), color);
}

Rect SpriteRenderer::Local() const {
    const Vec2 size = sprite.NativeSize() / Sprite::UnitsPerWorldUnit;
    // Puts the pivot at the origin: 200 by 100 units with a central pivot give 2 by 1 from (-1,
    // -0.5).
    return {-sprite.pivot * size, size};
}

Affine SpriteRenderer::PictureToWorld() const {
    // The flip applies before the object's transform, so it mirrors about the pivot.
    return Object().LocalToWorld() * Affine{.x = {flipX ? -1 : 1, 0}, .y = {0, flipY ? -1 : 1}};
}
