// Lets a layout or code listen to the pointer on a widget or a collider. It takes only the kinds that
// something listens to, so a list still scrolls when dragged by it. With no listener at all, it swallows
// presses.
#pragma once

#include "platform/ui/Pointer.h"

class PointerEvents : public Component, public PointerHandler {
public:
    using Entry = Event<const PointerEvent&>;

    static void Describe(Description<PointerEvents>& d);

    Entry& On(PointerKind kind);
    // These remove the layout's bindings too.
    void Clear(PointerKind kind) { On(kind) = {}; }
    void ClearAll();

    bool Wants(PointerKind kind) const override;
    void Receive(const PointerEvent& event) override { On(event.kind)(event); }

    Entry onEnter, onExit, onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag, onScroll, onDrop;
};
