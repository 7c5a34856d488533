/*
 * Arranges, draws and queries the widget trees of the canvases. Arranging collects the live
 * widgets under an object, parents first, and runs them along x and then along y. Drawing and the
 * text query walk the canvases with a brush that holds the rectangle, tint and clip for the
 * widgets at hand, and both finish with what the overlay collected.
 */
#include "platform/ui/Interface.h"

#include <algorithm>
#include <glm/common.hpp>

#include "platform/core/Utf8.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/OverlayPass.h"

namespace {

void Gather(const SceneObject& object, std::vector<Widget*>& widgets) {
    const auto first = std::ssize(widgets);
    AppendLiveWidgets(object, widgets);
    // Fitters go ahead of the other widgets on the same object, so that a layout group there
    // places its children in the new size. Only the part added by this call is reordered, which
    // keeps parents ahead of their children.
    std::partition(widgets.begin() + first, widgets.end(), std::mem_fn(&Widget::SizesItsObject));
    for (int i = 0; i < object.ChildCount(); ++i)
        if (object.Child(i).ActiveSelf()) Gather(object.Child(i), widgets);
}

Rect Around(const Collider& collider) {
    const Affine toScreen = Camera::WorldToScreen();
    const auto outline = collider.Outline();
    if (outline.empty()) return {};
    Vec2 low = toScreen(outline.front()), high = low;
    for (const Vec2 corner : outline) {
        low = glm::min(low, toScreen(corner));
        high = glm::max(high, toScreen(corner));
    }
    return {low, high - low};
}

// A clip can reach beyond the screen, hence the second intersection.
Rect InSight(const Rect& rect, const Brush& brush) {
    const Rect screen{{}, Vec2(Screen::Get().Dimensions())};
    return brush.tint.a > 0 ? rect.Intersection(brush.clip.value_or(screen)).Intersection(screen) : Rect{};
}

std::string Said(const Widget& widget) {
    if (const auto* field = dynamic_cast<const InputField*>(&widget)) return field->Shown();
    const auto* label = dynamic_cast<const Label*>(&widget);
    if (!label || label->color.a <= 0) return {};
    std::u32string plain;
    for (const auto& character : label->Lines().characters) plain += character.code;
    return Utf8::Encode(plain);
}

}  // namespace

void Interface::Arrange() {
    for (Canvas* canvas : Canvas::All()) {
        // Gather goes down through the active children, so a nested canvas is arranged along with
        // the one around it.
        if (canvas->Nested()) continue;
        canvas->Fit();
        ArrangeNow(canvas->Object());
    }
}

void Interface::ArrangeNow(SceneObject& object) {
    std::vector<Widget*> widgets;
    Gather(object, widgets);
    // The whole tree gets its widths before its heights, because a wrapping label works out its
    // height from its present width.
    for (const Axis axis : {AxisX, AxisY})
        for (Widget* widget : widgets) widget->Arrange(axis);
    for (Widget* widget : widgets) widget->OnArranged();
}

void Interface::Draw(DrawList& list) {
    WalkCanvases([&list](std::span<Widget* const> widgets, const Brush& brush) {
        if (brush.tint.a <= 0) return;
        // Text follows all pictures under the same brush, so an image does not cover a label on
        // its own object.
        for (Widget* widget : widgets) widget->DrawPicture(list, brush);
        for (Widget* widget : widgets) widget->DrawText(list, brush);
    });
    Overlay::Flush(list);
}

Vec2 Interface::ScreenToLocal(const SceneObject& object, Vec2 pixel) {
    return BrushOf(object).toScreen.Inverse()(pixel);
}

Rect Interface::ScreenRect(const SceneObject& object) {
    const auto* collider = object.FindInChildren<Collider>();
    if (collider && !object.HasRect()) return Around(*collider);
    const Brush brush = BrushOf(object);
    return brush.toScreen.Bounds(brush.rect);
}

Rect Interface::VisibleRect(const SceneObject& object) {
    return object.Active() ? InSight(ScreenRect(object), BrushOf(object)) : Rect{};
}

std::vector<std::string> Interface::VisibleTexts() {
    std::vector<std::string> texts;
    WalkCanvases([&texts](std::span<Widget* const> widgets, const Brush& brush) {
        if (InSight(brush.toScreen.Bounds(brush.rect), brush).Empty()) return;
        for (const Widget* widget : widgets)
            if (std::string text = Said(*widget); !text.empty()) texts.push_back(std::move(text));
    });
    // These are the words of the last flushed overlay, not the ones being collected now.
    texts.insert(texts.end(), Overlay::LastWords().begin(), Overlay::LastWords().end());
    return texts;
}
