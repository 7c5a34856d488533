// A parameter that takes a scene object, or a component that stands for its object: by reference, pointer or
// Ref. It may be null, and throws when it is used all the same. To keep hold of an object, use a Ref.
#pragma once

#include "platform/scene/Component.h"

class AnyObject {
public:
    AnyObject(std::nullptr_t = nullptr) {}
    AnyObject(SceneObject* object) : object(object) {}
    AnyObject(SceneObject& object) : object(&object) {}
    AnyObject(const Component* component) : object(component ? &component->Object() : nullptr) {}
    AnyObject(const Component& component) : object(&component.Object()) {}
    template <class T>
    AnyObject(const Ref<T>& ref) : AnyObject(ref.Get()) {}

    operator SceneObject*() const { return object; }
    SceneObject* operator->() const { return &**this; }
    SceneObject& operator*() const { return *Ref(object); }

    // As on the object itself, and null when there is none.
    template <class T>
    T* Find() const {
        return object ? object->Find<T>() : nullptr;
    }
    template <class T>
    T* FindInChildren(Search search = Search::Active) const {
        return object ? object->FindInChildren<T>(search) : nullptr;
    }

private:
    SceneObject* object = nullptr;
};
