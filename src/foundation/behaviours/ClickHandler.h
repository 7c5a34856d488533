// Passes a click on together with the object that was clicked.
#pragma once

#include "platform/ui/Pointer.h"

class ClickHandler : public Component, public PointerHandler {
public:
    using ClickEvent = Event<SceneObject&>;

    static void Describe(Description<ClickHandler>& d);

    void AddClickHandler(ClickEvent::Listener handler) { clickHandler.Add(std::move(handler)); }
    bool Wants(PointerKind kind) const override { return kind == PointerKind::Click; }

private:
    void OnPointerClick(const PointerEvent&) override { clickHandler(Object()); }

    ClickEvent clickHandler;
};
