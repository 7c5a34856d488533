/*
 * Turns touches, the pointer's position and the wheel into events for scene objects, one step per
 * frame. A press finds the object under the finger, settles which of it and its parents get the
 * press, the click and the drag, and keeps those targets until it is released. Hovering is tracked
 * apart, as the chain of objects from the one hit upwards. The queries in Pointer share the hit
 * test, and ClickTargetAt the choice of targets, with a real press, so their answers agree with
 * what a tap would do.
 */
#include "platform/ui/Pointer.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <utility>

#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Interface.h"
#include "platform/ui/OverlayPass.h"

namespace {

// How far a finger may stray before a tap becomes a drag, as a share of the screen's height.
constexpr float DragThreshold = 0.012f;

template <class Test>
bool HasHandler(const SceneObject& object, Test test) {
    // Components that are not live do not count, so a switched-off handler lets the event climb to
    // a parent.
    return std::ranges::any_of(object.Components(), [&test](const auto& component) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
        return handler && component->Live() && test(*handler);
    });
}

// One wanted kind is enough. Gives null if nothing from the object upwards wants any of them, or
// if the object is null.
template <class... Kinds>
SceneObject* NearestThatWants(SceneObject* object, Kinds... kinds) {
    const auto wants = [=](const PointerHandler& handler) { return (handler.Wants(kinds) || ...); };
    while (object && !HasHandler(*object, wants)) object = object->Parent();
    return object;
}

// Who gets the events of a press on an object.
struct Targets {
    static Targets Of(SceneObject* hit) {
        using enum PointerKind;
        SceneObject* drag = NearestThatWants(hit, BeginDrag, Drag, EndDrag);
        // A list in motion takes the press itself and leaves no click target, so a tap on a moving
        // row does not click the row.
        if (drag && HasHandler(*drag, std::mem_fn(&PointerHandler::Coasting))) return {drag, nullptr, drag};
        // An object that wants just Click is still the press target: Send skips its Down, and no
        // parent gets that Down instead.
        return {NearestThatWants(hit, Down, Up, Click), NearestThatWants(hit, Click), drag};
    }

    Ref<SceneObject> press, click, drag;
};

// A handler may add, remove or deactivate anything, so each is checked again just before its turn.
void Send(SceneObject* target, PointerKind kind, PointerEvent event) {
    if (!target) return;
    event.kind = kind;
    // Iterating the object's own list would break if a handler added or removed a component. One
    // added meanwhile misses this event.
    std::vector<Ref<Component>> components;
    for (const auto& component : target->Components()) components.emplace_back(component.get());
    for (const auto& component : components) {
        auto* handler = dynamic_cast<PointerHandler*>(component.Get());
        if (handler && component->Live() && handler->Wants(kind)) handler->Receive(event);
    }
}

class Dispatcher {
public:
    void RunFrame() {
        const auto touches = Input::Touches();
        if (press) {
            // If the followed finger is gone or begins anew, its end was not seen. The old press
            // is released over nothing, without a click, and a new one can begin in the same
            // frame.
            const auto touch = std::ranges::find(touches, press->event.finger, &Touch::finger);
            if (touch == touches.end() || touch->phase == Touch::Phase::Began)
                Release(nullptr);
            else
                return Follow(*touch);
        }

        if (const auto touch = std::ranges::find(touches, Touch::Phase::Began, &Touch::phase);
            touch != touches.end())
            return Begin(*touch);
        const Vec2 position = Input::PointerPosition();
        // Something that moves under a resting pointer gets no Enter until the pointer moves or
        // presses.
        if (position != hoverPosition) Hover(position);
        if (Input::Wheel() != Vec2(0))
            Send(NearestThatWants(Pointer::ObjectAt(position), PointerKind::Scroll), PointerKind::Scroll,
                 {.position = position, .delta = Input::Wheel()});
    }

private:
    struct Press {
        PointerEvent event;
        Targets targets;
        bool dragging = false;
    };

    void Begin(const Touch& touch) {
        // Hovering comes first, so Enter reaches an object before Down, and the targets are chosen
        // after those handlers have run.
        const Ref<SceneObject> hit = Hover(touch.position);
        press = {{.finger = touch.finger, .position = touch.position, .pressPosition = touch.position},
                 Targets::Of(hit)};
        Send(press->targets.press, PointerKind::Down, press->event);
    }

    void Follow(const Touch& touch) {
        if (touch.phase == Touch::Phase::Cancelled) return Release(nullptr);
        press->event.delta = touch.position - std::exchange(press->event.position, touch.position);
        const bool moved = press->event.delta != Vec2(0), ended = touch.phase == Touch::Phase::Ended;
        if (!moved && !ended) return;

        const Ref<SceneObject> hit = Hover(touch.position);
        if (moved && !press->dragging && StartsDrag()) BeginDrag();
        if (moved && press->dragging) Send(press->targets.drag, PointerKind::Drag, press->event);
        if (ended) Release(hit);
    }

    bool StartsDrag() const {
        if (!press->targets.drag) return false;
        // On a screen 1000 pixels high the finger must get more than 12 pixels away from where it
        // pressed.
        const float threshold = DragThreshold * static_cast<float>(Screen::Get().Dimensions().y);
        return glm::distance(press->event.position, press->event.pressPosition) > threshold ||
               HasHandler(*press->targets.drag, std::mem_fn(&PointerHandler::DragsAtOnce));
    }

    void BeginDrag() {
        Targets& targets = press->targets;
        press->dragging = true;
        targets.click = nullptr;
        // A button inside a dragged list gets its Up now, so that it does not stay pressed.
        // Clearing the target keeps Release from sending a second one.
        if (targets.press != targets.drag)
            Send(std::exchange(targets.press, nullptr), PointerKind::Up, press->event);
        Send(targets.drag, PointerKind::BeginDrag, press->event);
    }

    void Release(SceneObject* hit) {
        const auto [event, targets, dragging] = *std::exchange(press, std::nullopt);
        // Decided before Up is sent, as its handlers may change what lies here. After a drag the
        // click target is null, which Send ignores.
        const bool clicked = NearestThatWants(hit, PointerKind::Click) == targets.click;
        Send(targets.press, PointerKind::Up, event);
        if (clicked) Send(targets.click, PointerKind::Click, event);
        // Drop comes before EndDrag, so the receiver acts before the source hears that the drag is
        // over.
        if (dragging) Send(NearestThatWants(hit, PointerKind::Drop), PointerKind::Drop, event);
        if (dragging) Send(targets.drag, PointerKind::EndDrag, event);
    }

    // The pointer is in the object that it hits and in all above that.
    Ref<SceneObject> Hover(Vec2 position) {
        hoverPosition = position;
        const Ref<SceneObject> hit = Pointer::ObjectAt(position);
        std::vector<Ref<SceneObject>> now;
        for (SceneObject* object = hit; object; object = object->Parent()) now.emplace_back(object);

        // Going from one button to its neighbour on a panel sends Exit to the first and Enter to
        // the second; the panel is in both chains and hears nothing.
        const auto before = std::exchange(hovered, now);
        const auto tell = [position](const auto& objects, const auto& except, PointerKind kind) {
            for (const auto& object : objects)
                if (std::ranges::count(except, object.Get(), &Ref<SceneObject>::Get) == 0)
                    Send(object, kind, {.position = position});
        };
        tell(before, now, PointerKind::Exit);
        tell(now, before, PointerKind::Enter);
        return hit;
    }

    std::optional<Press> press;
    Vec2 hoverPosition{};
    std::vector<Ref<SceneObject>> hovered;
};

// Greater is further to the front.
std::pair<int, float> Prominence(const SceneObject& object) {
    const auto* renderer = object.FindInChildren<SpriteRenderer>();
    // Order decides first and depth breaks ties: order 2 at z 5 is in front of order 1 at z 0.
    return {renderer ? renderer->order : 0, -object.Position().z};
}

SceneObject* ColliderAt(Vec2 pixel) {
    const Vec2 point = Camera::ScreenToWorld(pixel);
    SceneObject* front = nullptr;
    // Of two equally prominent colliders, the later one in the list wins.
    for (const Collider* collider : World::Get().Live<Collider>())
        if (collider->Contains(point) && (!front || Prominence(collider->Object()) >= Prominence(*front)))
            front = &collider->Object();
    return front;
}

}  // namespace

void PointerHandler::Receive(const PointerEvent& event) {
    switch (event.kind) {
        case PointerKind::Enter: return OnPointerEnter(event);
        case PointerKind::Exit: return OnPointerExit(event);
        case PointerKind::Down: return OnPointerDown(event);
        case PointerKind::Up: return OnPointerUp(event);
        case PointerKind::Click: return OnPointerClick(event);
        case PointerKind::BeginDrag: return OnBeginDrag(event);
        case PointerKind::Drag: return OnDrag(event);
        case PointerKind::EndDrag: return OnEndDrag(event);
        case PointerKind::Scroll: return OnScroll(event);
        case PointerKind::Drop: return OnDrop(event);
    }
}

void Interface::DispatchPointerEvents() {
    // Static, because a press and the hovered objects must last from frame to frame.
    static Dispatcher dispatcher;
    dispatcher.RunFrame();
}

SceneObject* Pointer::WidgetAt(Vec2 pixel) {
    SceneObject* top = nullptr;
    WalkCanvases([&](std::span<Widget* const> widgets, const Brush& brush) {
        if (!brush.takesTaps || (brush.clip && !brush.clip->Contains(pixel))) return;
        const Affine toLocal = brush.toScreen.Inverse();
        if (toLocal.x == Vec2(0)) return;
        // A later match replaces an earlier one, so the walk must not stop at the first.
        for (const Widget* widget : widgets)
            if (widget->TakesTapAt(toLocal(pixel), brush)) top = &widget->Object();
    });
    return top;
}

SceneObject* Pointer::ObjectAt(Vec2 pixel) {
    if (Overlay::Covers(pixel)) return nullptr;
    SceneObject* widget = WidgetAt(pixel);
    return widget ? widget : ColliderAt(pixel);
}

SceneObject* Pointer::ClickTargetAt(Vec2 pixel) {
    const Targets targets = Targets::Of(ObjectAt(pixel));
    SceneObject* target = targets.click ? targets.click : targets.press;
    // A control that catches the tap but will not act on it gives null, not what lies behind it.
    return target && HasHandler(*target, std::mem_fn(&PointerHandler::Responds)) ? target : nullptr;
}

std::optional<Vec2> Pointer::Reach(const SceneObject& object) {
    const bool handles = std::ranges::any_of(object.Components(), [](const auto& component) {
        return dynamic_cast<const PointerHandler*>(component.get()) != nullptr;
    });
    const auto reaches = [&](Vec2 pixel) {
        if (handles) return ClickTargetAt(pixel) == &object;
        const SceneObject* hit = ObjectAt(pixel);
        return hit && hit->IsWithin(object);
    };

    // A group that has faded out still takes taps, so this goes by the clipped rectangle and not by what is
    // seen.
    const Rect screen{{}, Vec2(Screen::Get().Dimensions())};
    const Rect area = Interface::ScreenRect(object)
                          .Intersection(BrushOf(object).clip.value_or(screen))
                          .Intersection(screen);
    if (!object.Active() || area.Empty()) return std::nullopt;
    // The middle first, then the quarters, then near the edges, for an object that others partly
    // cover: at most 25 pixels. An area 100 wide from x 200 is tried at 250, 225, 275, 203 and
    // 297.
    constexpr std::array Shares{0.5f, 0.25f, 0.75f, 0.03f, 0.97f};
    for (const float y : Shares)
        for (const float x : Shares)
            if (const Vec2 pixel = area.min + area.size * Vec2(x, y); reaches(pixel)) return pixel;
    return std::nullopt;
}

bool Pointer::OverWidget() {
    return Overlay::Covers(Input::PointerPosition()) || WidgetAt(Input::PointerPosition());
}
