// Getting, adding, replacing and removing an object's components. A null object gives null and changes
// nothing.
#pragma once

#include "foundation/scene/AnyObject.h"
#include "foundation/time/RxUtil.h"
#include "platform/physics/Collider.h"

namespace LocalApplication {
namespace SceneObjectExtensions {

template <class T>
T* GetOrAddComponent(AnyObject object) {
    return object ? &object->GetOrAdd<T>() : nullptr;
}

// Gives the component only if it had to be added.
template <class T>
T* GetOrAddComponentInChildren(AnyObject object) {
    return object && !object->FindInChildren<T>() ? &object->Add<T>() : nullptr;
}

// The object itself is not searched.
template <class T>
T* GetComponentInParents(AnyObject object) {
    return object->Parent() ? object->Parent()->FindInParents<T>() : nullptr;
}

// The name may be a path of names joined with slashes.
template <class T>
T* GetComponentByChildName(AnyObject object, std::string_view childName) {
    return object ? AnyObject(object->FindChild(childName)).Find<T>() : nullptr;
}

// All but the immediate form remove at the end of the frame.
template <class T>
void RemoveComponent(AnyObject object) {
    if (T* component = object.Find<T>()) component->Remove();
}

template <class T>
void RemoveComponentImmediate(AnyObject object) {
    if (T* component = object.Find<T>()) component->RemoveNow();
}

template <class T>
void RemoveComponentInChildren(AnyObject object) {
    if (T* component = object.FindInChildren<T>()) component->Remove();
}

template <class T>
void RemoveComponentsInChildren(AnyObject object) {
    if (!object) return;
    for (T* component : object->FindAllInChildren<T>()) component->Remove();
}

template <class T>
T* RecreateComponent(AnyObject object) {
    RemoveComponent<T>(object);
    return object ? &object->Add<T>() : nullptr;
}

template <class Old, class New>
New* SwitchComponent(AnyObject object) {
    RemoveComponentImmediate<Old>(object);
    return object ? &object->Add<New>() : nullptr;
}

inline BoxCollider* AddBoxCollider(AnyObject object) {
    return GetOrAddComponentInChildren<BoxCollider>(object);
}

// Adds a box unless there is a collider of any shape.
inline BoxCollider* AddBoxCollider2D(AnyObject object) {
    return object.FindInChildren<Collider>() ? nullptr : AddBoxCollider(object);
}

inline BoxCollider* RecreateBoxCollider(AnyObject object) {
    return RecreateComponent<BoxCollider>(object);
}

}  // namespace SceneObjectExtensions

// The same, one frame later.
namespace SceneObjectExtensionsEx {

template <class T>
void GetOrAddComponentInChildrenLazy(AnyObject object) {
    if (!object) return;
    RxUtil::DoNextFrame(
        [later = Ref(&*object)] { SceneObjectExtensions::GetOrAddComponentInChildren<T>(later); });
}

inline void AddBoxColliderLazy(AnyObject object) {
    GetOrAddComponentInChildrenLazy<BoxCollider>(object);
}

}  // namespace SceneObjectExtensionsEx

namespace ComponentExtensions {

// For an object that is only there to be copied in this frame: hides it now, and destroys it in the next.
inline void SetAsPrototype(AnyObject object) {
    if (!object) return;
    object->SetActive(false);
    RxUtil::DoNextFrame([later = Ref(&*object)] {
        if (later) later->Destroy();
    });
}

}  // namespace ComponentExtensions
}  // namespace LocalApplication
