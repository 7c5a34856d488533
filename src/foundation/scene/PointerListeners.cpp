/*
 * Listeners are kept in the PointerEvents component of the object, which is created on the first
 * Add. Clearing never creates one. Dragging is built from three such listeners that share one
 * offset.
 */
#include "foundation/scene/PointerListeners.h"

#include "foundation/scene/TransformExtensions.h"
#include "platform/graphics/Camera.h"

namespace LocalApplication::SceneObjectExtensions {

void AddEventTrigger(AnyObject object) {
    if (object) object->GetOrAdd<PointerEvents>();
}

Entry* AddEventListener(AnyObject object, PointerKind kind, Listener callback) {
    if (!object) return nullptr;
    Entry& entry = object->GetOrAdd<PointerEvents>().On(kind);
    entry.Add(std::move(callback));
    return &entry;
}

void ClearEventTrigger(AnyObject object, PointerKind kind) {
    if (auto* events = object.Find<PointerEvents>()) events->Clear(kind);
}

Entry* SetPointerClickListener(AnyObject object, Listener callback) {
    // Clearing has to come first, or the new callback would be removed with the old ones.
    ClearPointerClickListener(object);
    return AddPointerClickListener(object, std::move(callback));
}

void AddMouseDrag(AnyObject listener, AnyObject mover) {
    if (!listener || !mover) return;
    // The listeners can outlive the mover, so they hold a Ref and test it at each event.
    const Ref moved(&*mover);
    // Shared, since each lambda keeps its own copy of what it captures, yet all three must see the
    // same offset.
    const auto dragOffset = std::make_shared<Vec2>(0);
    AddDragListener(listener, [=](const PointerEvent& event) {
        if (moved) TransformExtensions::SetXY(moved, Camera::ScreenToWorld(event.position) - *dragOffset);
    });
    // With the pointer at (5, 3) in the world and the mover at (4, 1), the offset is (1, 2). A
    // drag to (7, 3) then puts the mover at (6, 1), without a jump to the pointer.
    AddPointerDownListener(listener, [=](const PointerEvent& event) {
        if (moved) *dragOffset = Camera::ScreenToWorld(event.position) - Vec2(moved->Position());
    });
    AddPointerUpListener(listener, [=](const PointerEvent&) { *dragOffset = {}; });
}

}  // namespace LocalApplication::SceneObjectExtensions
