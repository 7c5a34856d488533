// Ways to keep a single instance of a type.
#pragma once

#include "platform/core/Journal.h"
#include "platform/core/TypeName.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"

// For a plain class. It lives as long as the program.
template <class T>
struct RegularSingleton {
    static T& Instance() {
        static T instance;
        return instance;
    }
};

// Names the template from which a Singleton is made.
struct TemplateAttribute {
    std::string_view Name;
};

// The base of a component T that is found in the scene, or else made, when it is first asked for.
template <class T>
class Singleton : public Component {
public:
    // T declares its own to be made from a template.
    static constexpr TemplateAttribute MadeFrom{};

    static void Describe(Description<T>& d) {
        d.Field("Persistent", &Singleton::Persistent);
        d.Field("Uniqness", &Singleton::Uniqness);
    }

    // Null once a unique one has been destroyed.
    static T* Instance() {
        if (!Instantiated) CreateInstance();
        return instance;
    }

    static void CreateInstance(bool forceCreate = false) {
        if (Destroyed && !forceCreate) return;
        const auto found = World::Get().Root().FindAllInChildren<T>();
        instance = found.empty() ? &CreateObject().template GetOrAdd<T>() : &KeepFirst(found);
        Instantiated = true;
        Destroyed = false;
    }

    // For code that only wants it to exist: Instance()->Touch().
    void Touch() {}

    static inline bool Instantiated = false;
    static inline bool Destroyed = false;

    // Survives scene loads.
    bool Persistent = false;
    // Once destroyed, it is not made again on demand.
    bool Uniqness = false;

protected:
    // A T that overrides these calls them too.
    void OnCreate() override {
        if (Persistent) Object().KeepAcrossScenes();
        if (!instance && (Persistent || !Uniqness)) CreateInstance(!Persistent);
        if (instance && instance.Get() != this) Object().Destroy();
    }

    // A surplus copy that goes leaves the real one as it is.
    void OnDestroy() override {
        if (instance && instance.Get() != this) return;
        Destroyed |= Uniqness;
        Instantiated = false;
    }

private:
    static T& KeepFirst(const std::vector<T*>& found) {
        if (found.size() > 1)
            Journal::Warning(
                "There is more than one instance of Singleton of type \"{}\". Keeping the first one. "
                "Destroying the others.",
                TypeName(typeid(T)));
        for (T* other : found)
            if (&other->Object() != &found.front()->Object()) other->Object().Destroy();
        return *found.front();
    }

    static SceneObject& CreateObject() {
        const std::string_view path = T::MadeFrom.Name;
        if (path.empty()) return SceneObject::Create(TypeName(typeid(T)));
        const Template stored = Template::Find(path);
        if (!stored)
            throw ContentError(
                fmt::format(R"(Could not find Prefab "{}" on Resources for Singleton of type "{}".)", path,
                            TypeName(typeid(T))));
        SceneObject& object = stored.Instantiate();
        object.name = path;
        return object;
    }

    static inline Ref<T> instance;
};
