// Listening to the pointer on an object. Each Add gives the object a PointerEvents if it has none, keeps the
// listeners that are there, and returns the event that it joined. A null object is ignored.
#pragma once

#include "foundation/scene/AnyObject.h"
#include "platform/ui/PointerEvents.h"

namespace LocalApplication::SceneObjectExtensions {

using Entry = PointerEvents::Entry;
using Listener = Entry::Listener;

void AddEventTrigger(AnyObject object);
Entry* AddEventListener(AnyObject object, PointerKind kind, Listener callback);
void ClearEventTrigger(AnyObject object, PointerKind kind);

// The two operations above, for one kind of event.
template <PointerKind Kind>
Entry* AddListenerOf(AnyObject object, Listener callback) {
    return AddEventListener(object, Kind, std::move(callback));
}

template <PointerKind Kind>
void ClearListenersOf(AnyObject object) {
    ClearEventTrigger(object, Kind);
}

inline constexpr auto AddPointerClickListener = AddListenerOf<PointerKind::Click>;
inline constexpr auto AddPointerEnterListener = AddListenerOf<PointerKind::Enter>;
inline constexpr auto AddPointerExitListener = AddListenerOf<PointerKind::Exit>;
inline constexpr auto AddPointerDownListener = AddListenerOf<PointerKind::Down>;
inline constexpr auto AddPointerUpListener = AddListenerOf<PointerKind::Up>;
inline constexpr auto AddBeginDragListener = AddListenerOf<PointerKind::BeginDrag>;
inline constexpr auto AddEndDragListener = AddListenerOf<PointerKind::EndDrag>;
inline constexpr auto AddDragListener = AddListenerOf<PointerKind::Drag>;
inline constexpr auto AddDropListener = AddListenerOf<PointerKind::Drop>;
inline constexpr auto AddScrollListener = AddListenerOf<PointerKind::Scroll>;
inline constexpr auto ClearPointerClickListener = ClearListenersOf<PointerKind::Click>;
inline constexpr auto ClearPointerEnterListener = ClearListenersOf<PointerKind::Enter>;
inline constexpr auto ClearPointerExitListener = ClearListenersOf<PointerKind::Exit>;

// Replaces every click listener.
Entry* SetPointerClickListener(AnyObject object, Listener callback);

// A drag on `listener` moves `mover`, which keeps its distance from the pointer and its z.
void AddMouseDrag(AnyObject listener, AnyObject mover);
inline void AddMouseDrag(AnyObject listener) {
    AddMouseDrag(listener, listener);
}

}  // namespace LocalApplication::SceneObjectExtensions
