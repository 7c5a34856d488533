// A list of things to call: first the operations that a layout bound, then the listeners that code added.
// Firing calls those that were there when it began, so a listener may change the list or destroy its owner.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"

class Component;
class SceneObject;

using Action = std::function<void()>;

// An operation of a component, as a layout named it.
struct Binding {
    // Such as "MovePanel.Push_GoShop".
    std::string name;
    Ref<Component> target;
    // The argument of an operation that takes an object.
    Ref<SceneObject> object;
    std::function<void(Component&, SceneObject*)> call;
};

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void Add(Listener listener) { listeners.push_back(std::move(listener)); }
    // For a listener that may be destroyed before this event is.
    void Add(const Tracked& owner, Listener listener) {
        Add([owner = Ref<const Tracked>(&owner), listener = std::move(listener)](Args... args) {
            if (owner) listener(args...);
        });
    }
    // Removes what code added. The layout's bindings stay.
    void Clear() { listeners.clear(); }
    bool Empty() const { return bindings.empty() && listeners.empty(); }

    void operator()(Args... args) const {
        const Event before = *this;
        for (const Binding& binding : before.bindings)
            if (binding.target) binding.call(*binding.target, binding.object);
        for (const Listener& listener : before.listeners)
            if (listener) listener(args...);
    }

    std::vector<Binding> bindings;

private:
    std::vector<Listener> listeners;
};
