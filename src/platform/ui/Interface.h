// The widgets' share of a frame, and where they are on the screen.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

struct DrawList;
class SceneObject;

namespace Interface {

// Hit-tests this frame's touches on widgets and colliders, and sends them their events.
void DispatchPointerEvents();
// Fits canvases to the main camera's view, then runs layout groups and fitters.
void Arrange();
// Adds every canvas in sorting order, then the immediate-mode overlay.
void Draw(DrawList& list);

// Runs the layout groups and fitters of an active object and those below it, for code that needs sizes at
// once.
void ArrangeNow(SceneObject& object);

// A screen pixel in the object's own space.
Vec2 ScreenToLocal(const SceneObject& object, Vec2 pixel);
// The screen pixels around an object's rectangle, or else around its collider.
Rect ScreenRect(const SceneObject& object);
// The part of that which is on the screen and not clipped. Empty for an inactive or faded-out object.
Rect VisibleRect(const SceneObject& object);
// What the labels and input fields in sight say, without tags, from back to front.
std::vector<std::string> VisibleTexts();

}  // namespace Interface
