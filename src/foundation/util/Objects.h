// Making, copying, finding and destroying scene objects. A lookup by name sees active objects only.
#pragma once

#include "foundation/scene/AnyObject.h"
#include "platform/scene/World.h"

namespace LocalApplication::Util {

// Null when there is no such template.
SceneObject* Instantiate(std::string_view path, AnyObject parent = {});

// A copy beside the original.
SceneObject& Clone(const SceneObject& original, bool active = true);

template <std::derived_from<Component> T>
T& Clone(const T& component) {
    return Clone(component.Object()).template Get<T>();
}

inline void DestroyChildren(AnyObject parent) {
    parent->DestroyChildren();
}
// Destroys the object, if there is one, and clears the reference.
void Destroy(Ref<SceneObject>& object);
void Destroy(std::string_view name);

template <class T>
T* FindComponent(std::string_view name) {
    return AnyObject(World::Get().FindByName(name)).Find<T>();
}

template <class T>
T* FindComponentInChildren(std::string_view name) {
    return AnyObject(World::Get().FindByName(name)).FindInChildren<T>();
}

inline std::string GetCurrentSceneName() {
    return World::Get().SceneName();
}

}  // namespace LocalApplication::Util
