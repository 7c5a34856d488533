// A named place in the scene's tree that carries components. It owns them and its children; keep a Ref to
// hold on to one beyond the running call.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/UiRect.h"

class Component;

// From each object and component of a tree to its twin in the copy.
using CopyMap = std::unordered_map<const Tracked*, Tracked*>;

// Whether a search also looks into inactive objects.
enum class Search { Active, All };
// What stays the same when an object gets a new parent.
enum class Keep { LocalPlacement, WorldPlacement };

class SceneObject final : public Tracked {
public:
    // An empty object, at the top of the scene when there is no parent.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    // Copies the tree with the fields that its components describe. References inside it point into the copy.
    SceneObject& Clone(SceneObject* parent) const;
    // At the end of the frame. Until then the object is still there.
    void Destroy();
    void DestroyChildren();
    // Moves the object to the top of the scene, where it survives scene loads.
    void KeepAcrossScenes();

    std::string name;
    std::string tag;
    // Fired just before the object is gone.
    Event<> onDestroy;

    bool ActiveSelf() const { return activeSelf; }
    // It and all above it are active, and it is part of the running scene.
    bool Active() const { return active; }
    void SetActive(bool on);

    // Null at the top of the scene.
    SceneObject* Parent() const;
    void SetParent(SceneObject* newParent, Keep keep = Keep::LocalPlacement);
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    // A copy of the list, so the tree may change while it is walked.
    std::vector<SceneObject*> Children() const;
    // A direct child by name, or a deeper one by names joined with slashes.
    SceneObject* FindChild(std::string_view path) const;
    int SiblingIndex() const;
    // Later siblings are drawn over earlier ones. The index is clamped.
    void SetSiblingIndex(int index);
    bool IsWithin(const SceneObject& ancestor) const;
    // The names from the top of the scene down, for messages.
    std::string Path() const;

    // Where the pivot lies in the parent's space. For an object with a UiRect, x and y follow from the rect.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Affine LocalToParent() const;
    Affine LocalToWorld() const;
    Vec3 localScale{1, 1, 1};
    // Degrees, anticlockwise.
    float rotation = 0;

    bool HasRect() const { return rect != nullptr; }
    // Gives the object a rect if it has none.
    UiRect& Ui();
    const UiRect* FindRect() const { return rect.get(); }

    // Its creation hooks run at once if the object is active.
    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Each Find gives null when there is no such component. T may be any base class or interface.
    template <class T>
    T* Find() const {
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }

    // For a component that has to be there; throws otherwise.
    template <class T>
    T& Get() const {
        return Require(Find<T>(), typeid(T));
    }

    // On this object or the nearest one above it.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !Parent() ? found : Parent()->FindInParents<T>();
    }

    template <class T>
    T& GetInParents() const {
        return Require(FindInParents<T>(), typeid(T));
    }

    // On this object or below it, depth first.
    template <class T>
    T* FindInChildren(Search search = Search::Active) const {
        T* found = Find<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child)
            if (search == Search::All || (*child)->activeSelf)
                found = (*child)->template FindInChildren<T>(search);
        return found;
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::Active) const {
        std::vector<T*> all;
        Visit(search, [&all](SceneObject& object) {
            for (const auto& component : object.components)
                if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        });
        return all;
    }

    // This object and those below it, depth first. The visitor must not change the tree.
    void Visit(Search search, const std::function<void(SceneObject&)>& visitor) const;

private:
    friend class Component;
    friend class LayoutBuilder;
    friend class World;

    explicit SceneObject(std::string name);

    template <class T>
    T& Require(T* component, const std::type_info& type) const {
        if (!component) FailMissing(type);
        return *component;
    }
    [[noreturn]] void FailMissing(const std::type_info& type) const;

    static SceneObject& Place(std::unique_ptr<SceneObject> object, SceneObject* parent);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    std::unique_ptr<SceneObject> CopyTree() const;
    std::unique_ptr<SceneObject> CopyShape(CopyMap& twins) const;
    void RefreshActivity();
    void MarkActivity(std::vector<Ref<Component>>& affected);
    void Retire();

    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::unique_ptr<UiRect> rect;
    Vec3 localPosition{};
    bool activeSelf = true;
    bool active = false;
    bool isSceneRoot = false;
    bool keptAcrossScenes = false;
};
