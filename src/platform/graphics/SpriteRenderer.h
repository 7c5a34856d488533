// Shows a sprite in the world, with its pivot on the object's position.
#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"

struct DrawList;

class SpriteRenderer : public Component {
public:
    static void Describe(Description<SpriteRenderer>& d);

    // The upright rectangle around the picture, in world units.
    Rect Bounds() const;
    void Draw(DrawList& list, const Affine& worldToScreen) const;

    Sprite sprite;
    Color color;
    // Higher is drawn over lower.
    int order = 0;
    bool flipX = false;
    bool flipY = false;

private:
    Rect Local() const;
    Affine PictureToWorld() const;
};
