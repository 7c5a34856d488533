// Presses, clicks, drags and the wheel, as events for the object under a finger. An event goes to the
// handlers on the nearest object, from the one that was hit upwards, that wants its kind. A drag cancels the
// click. Only one finger at a time is followed, so two buttons are never pressed together.
#pragma once

#include <optional>

#include "platform/scene/Component.h"

NAMED_ENUM(PointerKind, Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll, Drop);

constexpr bool IsPress(PointerKind kind) {
    return kind == PointerKind::Down || kind == PointerKind::Up || kind == PointerKind::Click;
}

constexpr bool IsDragging(PointerKind kind) {
    return kind == PointerKind::BeginDrag || kind == PointerKind::Drag || kind == PointerKind::EndDrag;
}

// Positions are screen pixels from the bottom left.
struct PointerEvent {
    PointerKind kind = PointerKind::Click;
    int finger = 0;
    Vec2 position{};
    Vec2 pressPosition{};
    // The movement since the last frame; for Scroll, the notches of the wheel.
    Vec2 delta{};
};

// For a component that takes pointer events. It gets them only while it is live.
class PointerHandler {
public:
    virtual bool Wants(PointerKind kind) const = 0;
    // False for a control that catches events but will not act on them.
    virtual bool Responds() const { return true; }
    // True for one that follows the finger from its first pixel.
    virtual bool DragsAtOnce() const { return false; }
    // While this is true of a handler of drags, it gets the presses meant for what is inside it.
    virtual bool Coasting() const { return false; }
    // Calls the hook for the event's kind.
    virtual void Receive(const PointerEvent& event);

protected:
    ~PointerHandler() = default;

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}
    // A drag ended on this object.
    virtual void OnDrop(const PointerEvent&) {}
};

namespace Pointer {

// The topmost widget that takes a tap at this pixel.
SceneObject* WidgetAt(Vec2 pixel);
// That widget, or else the frontmost collider.
SceneObject* ObjectAt(Vec2 pixel);
// The object whose handlers would act on a tap at this pixel.
SceneObject* ClickTargetAt(Vec2 pixel);
// A pixel at which a tap reaches the object's handlers (or, if it has none, the object), if there is one.
std::optional<Vec2> Reach(const SceneObject& object);
// The primary pointer is on a widget.
bool OverWidget();

}  // namespace Pointer
