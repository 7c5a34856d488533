// The names of the objects that code looks for or makes.
#pragma once

#include "foundation/scene/AnyObject.h"
#include "platform/scene/World.h"

NAMED_ENUM(SceneObjectName, TopFrame = 0, SafeArea = 16, AdMobManager = 19);

namespace SceneObjectNameExtensions {

inline std::string tos(SceneObjectName name) {
    return EnumName(name);
}
// Anywhere in the scene, or directly below a parent.
inline SceneObject* Find(SceneObjectName name) {
    return World::Get().FindByName(tos(name));
}
inline SceneObject* Find(SceneObjectName name, AnyObject parent) {
    return parent->FindChild(tos(name));
}
inline SceneObject& Instantiate(SceneObjectName name) {
    return SceneObject::Create(tos(name));
}
inline void Set(SceneObjectName name, AnyObject object) {
    object->name = tos(name);
}

}  // namespace SceneObjectNameExtensions
