// Goes through the canvases the way they are drawn. Drawing and hit-testing share it, so they cannot
// disagree.
#pragma once

#include <functional>
#include <span>

#include "platform/ui/Widget.h"

using WidgetVisitor = std::function<void(std::span<Widget* const> widgets, const Brush& brush)>;

// Each active object that has live widgets, from back to front. The visitor must not change the tree.
void WalkCanvases(const WidgetVisitor& visit);
// For any object, on a canvas or in the world.
Brush BrushOf(const SceneObject& object);
void AppendLiveWidgets(const SceneObject& object, std::vector<Widget*>& widgets);
