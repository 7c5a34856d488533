/*
 * Each function looks the camera up anew through GetMainCamera, so a changed tag or scene takes
 * effect at the next call. The background functions need a camera, while the viewport ones only
 * take their depth from it.
 */
#include "foundation/scene/CameraUtil.h"

#include "foundation/scene/RectTransformExtensions.h"
#include "foundation/scene/Tag.h"
#include "foundation/util/Colors.h"
#include "platform/graphics/Camera.h"

namespace LocalApplication::CameraUtil {

Camera* GetMainCamera() {
    const SceneObject* tagged = SysTagExtensions::Find(SysTag::MainCamera);
    // The fallback applies only when no object has the tag. A tagged object without a Camera gives
    // null.
    return tagged ? tagged->Find<Camera>() : Camera::Main();
}

void SetBackgroundColor(int r, int g, int b, int a) {
    Ref(GetMainCamera())->background = Util::GetColor(r, g, b, a);
}

Color GetBackgroundColor() {
    return Ref(GetMainCamera())->background;
}

Vec3 ViewportToWorldPoint(Vec2 point) {
    const Camera* camera = GetMainCamera();
    // Without a camera the depth is 0.
    return {Camera::ViewportToWorld(point), camera ? camera->Object().Position().z : 0};
}

Vec3 ViewportToWorldPoint(Anchor anchor) {
    // A value that is no anchor counts as (0, 0), the bottom left.
    return ViewportToWorldPoint(RectTransformExtensions::PointOf(anchor).value_or(Vec2(0)));
}

}  // namespace LocalApplication::CameraUtil
