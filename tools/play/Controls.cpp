/*
 * Walks the running scene for objects that a player can see, and picks the ones a script may press
 * or name. Visible, Unveiled and Named each hand a test to InSight, which adds the demand for a
 * visible rectangle that is not empty. Results are plain pointers into the scene, gathered afresh
 * at each call. Describe also asks Pointer::Reach, since an object in sight may still be out of
 * reach.
 */
#include "play/Controls.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/graphics/Screen.h"
#include "platform/scene/Description.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Interface.h"
#include "platform/ui/PointerEvents.h"

namespace Controls {
namespace {

std::vector<SceneObject*> InSight(const std::function<bool(const SceneObject&)>& wanted) {
    std::vector<SceneObject*> found;
    World::Get().Root().Visit(Search::Active, [&](SceneObject& object) {
        if (wanted(object) && !Interface::VisibleRect(object).Empty()) found.push_back(&object);
    });
    return found;
}

std::vector<std::string> Operations(const SceneObject& object) {
    std::vector<std::string> names;
    const auto add = [&names](const auto& event) {
        for (const Binding& binding : event.bindings) names.push_back(binding.name);
    };
    if (const auto* button = object.Find<Button>()) add(button->onClick);
    if (const auto* events = object.Find<PointerEvents>())
        for (const auto* event : {&events->onClick, &events->onDown, &events->onUp}) add(*event);
    return names;
}

// Splits at the first dot, so ConfilmPanel.YesButton means the field YesButton of the type
// ConfilmPanel. A name without a dot, an unknown type or an unknown field gives an empty list.
std::vector<const SceneObject*> FieldTargets(const std::string& name) {
    const auto dot = name.find('.');
    const ComponentType* type = ComponentType::Find(name.substr(0, dot));
    if (!type || dot == name.npos) return {};
    const auto field = type->fields.find(name.substr(dot + 1));
    if (field == type->fields.end()) return {};

    std::vector<const SceneObject*> targets;
    for (const Component* component : World::Get().Root().FindAllInChildren<Component>(Search::All))
        if (type->matches(*component)) targets.push_back(field->second.object(*component));
    return targets;
}

bool TakesPresses(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
        return handler && component->Live() &&
               (handler->Wants(PointerKind::Click) || handler->Wants(PointerKind::Down));
    });
}

// It takes the taps from one corner of the screen to the other.
bool IsVeil(std::span<Widget* const> widgets, const Brush& brush) {
    if (!brush.takesTaps || brush.clip) return false;
    const Vec2 screen(Screen::Get().Dimensions());
    const Affine toLocal = brush.toScreen.Inverse();
    // One widget has to take both corners: on a screen of 640 by 960 these are the points (1, 1)
    // and (639, 959).
    return toLocal.x != Vec2(0) && std::ranges::any_of(widgets, [&](const Widget* widget) {
               return widget->TakesTapAt(toLocal(Vec2(1)), brush) &&
                      widget->TakesTapAt(toLocal(screen - 1.0f), brush);
           });
}

}  // namespace

std::vector<SceneObject*> Visible() {
    return InSight(TakesPresses);
}

std::vector<SceneObject*> Unveiled() {
    const SceneObject* veil = nullptr;
    std::vector<const SceneObject*> inFront;
    WalkCanvases([&](std::span<Widget* const> widgets, const Brush& brush) {
        inFront.push_back(&widgets.front()->Object());
        if (!IsVeil(widgets, brush)) return;
        // What the walk met before this veil no longer counts, so the list starts afresh. After A,
        // a veil B and then C, the veil is B and the list holds only C.
        veil = inFront.back();
        inFront.clear();
    });
    // The binary search below needs this order, which is by address.
    std::ranges::sort(inFront);
    return InSight([&](const SceneObject& object) {
        // An object that contains the veil passes too, even if the veil cleared it from the list.
        return (!veil || std::ranges::binary_search(inFront, &object) || veil->IsWithin(object)) &&
               TakesPresses(object);
    });
}

std::string Title(const SceneObject& control) {
    const auto operations = Operations(control);
    // Two operations A and B give the title "A, B". Named compares operations singly, so it does
    // not match that joined text as an operation.
    return operations.empty() ? control.name : fmt::format("{}", fmt::join(operations, ", "));
}

std::vector<SceneObject*> Named(const std::string& name) {
    const auto targets = FieldTargets(name);
    return InSight([&](const SceneObject& object) {
        return object.name == name || std::ranges::count(targets, &object) > 0 ||
               std::ranges::count(Operations(object), name) > 0;
    });
}

std::string Describe() {
    std::string lines;
    for (const SceneObject* control : Visible()) {
        const auto pixel = Pointer::Reach(*control);
        const auto height = static_cast<float>(Screen::Get().Dimensions().y);
        // The height is turned over: pixel y 100 on a screen 960 high is printed as 860.
        const std::string place =
            pixel ? fmt::format("at {:.0f} {:.0f}", pixel->x, height - pixel->y) : "out of reach";
        lines +=
            fmt::format("  {:<24} {:<14} {}\n", control->name, place, fmt::join(Operations(*control), ", "));
    }
    return lines;
}

}  // namespace Controls
