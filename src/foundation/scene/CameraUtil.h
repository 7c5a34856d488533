// The main camera: its background, and where the edges of its view lie in the world.
#pragma once

#include "platform/scene/UiRect.h"

class Camera;

namespace LocalApplication::CameraUtil {

// The one on the object tagged MainCamera, or else the scene's first.
Camera* GetMainCamera();

// Channels run from 0 to 255. Both throw std::logic_error in a scene without a camera.
void SetBackgroundColor(int r, int g, int b, int a = 255);
Color GetBackgroundColor();

// Pointer events reach every collider as it is, so the camera needs nothing for that.
inline void AddPhysics2DRaycaster() {}
inline void AddPhysicsRaycaster() {}

// At the camera's own depth. (0, 0) is the bottom left of the view and (1, 1) its top right.
Vec3 ViewportToWorldPoint(Vec2 point);
Vec3 ViewportToWorldPoint(Anchor anchor);

}  // namespace LocalApplication::CameraUtil
