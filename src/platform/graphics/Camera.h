// An orthographic view of the world, centred on its object.
#pragma once

#include "platform/scene/Component.h"

struct DrawList;

class Camera : public Component {
public:
    static constexpr float DefaultHalfHeight = 4.8f;

    static void Describe(Description<Camera>& d);

    // The scene's first live camera, if it has one.
    static Camera* Main();
    // The main camera's view; without a camera, the view of a new one at the origin.
    static Affine WorldToScreen();
    static Vec2 ScreenToWorld(Vec2 pixel);
    // (0, 0) is the bottom left of the screen and (1, 1) the top right.
    static Vec2 ViewportToWorld(Vec2 point);

    // Sets the background and adds every visible SpriteRenderer, by sorting order and then from far to near.
    static void DrawWorld(DrawList& list);

    // World units from the middle of the screen to its top.
    float halfHeight = DefaultHalfHeight;
    Color background = Color::Black();
};
