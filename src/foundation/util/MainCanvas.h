// The scene's main canvas, and the place on it where new widgets go.
#pragma once

#include "platform/core/Math.h"

class Camera;
class Canvas;
class CanvasGroup;
class SceneObject;

namespace LocalApplication::Util {

// With `doCreate`, a scene that has none gets one from the template. So do the lookups below that need it.
Canvas* GetMainCanvas(bool doCreate = true);
Vec2 GetMainCanvasSize();
inline float GetMainCanvasW() {
    return GetMainCanvasSize().x;
}
inline float GetMainCanvasH() {
    return GetMainCanvasSize().y;
}

// These four never create a canvas. The setters tell whether there was a group to set.
CanvasGroup* GetMainCanvasGroup();
bool IsVisibleMainCanvas();
bool VisibleMainCanvas();
bool InvisibleMainCanvas();

SceneObject* GetLastSafeArea();
// The last object below the main canvas that has a SafeAreaResize.
SceneObject* GetFrontSafeAreaResize();
// The last safe area if that is allowed, else the main safe area, else the main canvas.
SceneObject* GetDefaultUiParent(bool includeOtherSafeArea);

// Makes one unit of the world as large as one of the canvas.
void SyncCameraSizeToCanvasSize(Camera& camera);
void SyncCameraSizeToCanvasSize();

}  // namespace LocalApplication::Util
