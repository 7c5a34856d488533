/*
 * Grows halfHeight by scale.y / scale.x when width is scarcer: scales of 1 and 1.25 show 1.25
 * times the height.
 */
#include "scenes/masters/MainCamera.h"

#include "data/master/Define.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"

void MainCamera::OnCreate() {
    const Vec2 scale = Vec2(Screen::Get().Dimensions()) / Vec2(Define::CANVAS_SIZE_X, Define::CANVAS_SIZE_Y);
    if (scale.x < scale.y) Object().Get<Camera>().halfHeight *= scale.y / scale.x;
}
