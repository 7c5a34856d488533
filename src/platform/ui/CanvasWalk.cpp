/*
 * Computes the brush that an object is drawn and hit with, by handing a brush from parent to child
 * and letting each live widget alter it. WalkCanvases does so downwards from every live canvas;
 * BrushOf climbs to the top first and comes down a single branch. Both go through Descend, so they
 * agree.
 */
#include "platform/ui/CanvasWalk.h"

#include <algorithm>

#include "platform/graphics/Camera.h"
#include "platform/ui/Canvas.h"

namespace {

// Turns the parent's brush into the object's, and leaves the object's widgets in the list.
void Descend(Brush& brush, const SceneObject& object, std::vector<Widget*>& widgets) {
    brush.toScreen = brush.toScreen * object.LocalToParent();
    brush.rect = object.HasRect() ? object.FindRect()->Local() : Rect{};
    // These two hold for one object only, while tint, clip and tap setting carry on to its
    // children.
    brush.face = nullptr;
    brush.backing = Color::Clear();
    widgets.clear();
    AppendLiveWidgets(object, widgets);
    for (const Widget* widget : widgets) widget->Affect(brush);
}

Brush BrushAbove(const SceneObject& object) {
    return object.Parent() ? BrushOf(*object.Parent()) : Brush{.toScreen = Camera::WorldToScreen()};
}

struct Walk {
    void From(const SceneObject& object, Brush brush) {
        // The list is shared by the whole recursion, so it must be visited before a child refills
        // it.
        Descend(brush, object, widgets);
        if (!widgets.empty()) visit(widgets, brush);
        for (int i = 0; i < object.ChildCount(); ++i) {
            const SceneObject& child = object.Child(i);
            // A nested canvas is a root of its own and is walked at its place in the sorting
            // order, not here as well.
            if (child.ActiveSelf() && std::ranges::find(roots, &child) == roots.end()) From(child, brush);
        }
    }

    const WidgetVisitor& visit;
    std::vector<const SceneObject*> roots;
    std::vector<Widget*> widgets;
};

}  // namespace

void Brush::ClipTo(const Rect& local) {
    const Rect bounds = Placement().Bounds(local);
    clip = clip ? clip->Intersection(bounds) : bounds;
}

void WalkCanvases(const WidgetVisitor& visit) {
    Walk walk{visit};
    for (const Canvas* canvas : Canvas::All()) walk.roots.push_back(&canvas->Object());
    for (const SceneObject* root : walk.roots) walk.From(*root, BrushAbove(*root));
}

Brush BrushOf(const SceneObject& object) {
    Brush brush = BrushAbove(object);
    std::vector<Widget*> widgets;
    Descend(brush, object, widgets);
    return brush;
}

void AppendLiveWidgets(const SceneObject& object, std::vector<Widget*>& widgets) {
    for (const auto& component : object.Components())
        if (auto* widget = dynamic_cast<Widget*>(component.get()); widget && widget->Live())
            widgets.push_back(widget);
}
