// The running scene, the objects that outlive it, and the order of a frame.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Facility.h"
#include "platform/scene/Component.h"

class Layouts;
class Scheduler;

class World : public Facility<World> {
public:
    World();
    ~World() override;

    // content/layouts/scenes/<name>.yaml replaces the running scene at the start of the next frame.
    void LoadScene(std::string name);
    // Puts its objects beside those of the running scene, at once.
    void AddScene(const std::string& name);
    const std::string& SceneName() const { return sceneName; }
    bool SceneLoadPending() const { return nextScene.has_value(); }
    // With the names of the old and the new scene, after the new one's objects were created.
    Event<const std::string&, const std::string&> onSceneChanged;

    // Builds live objects from layout text, for tests and tools. Returns the first.
    SceneObject& Build(const std::string& yaml, SceneObject* parent = nullptr);

    // The nameless object above everything in the scene.
    SceneObject& Root() const { return *root; }
    // These look at active objects only, depth first.
    SceneObject* FindByName(std::string_view name) const;
    SceneObject* FindByTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllByTag(std::string_view tag) const;

    // Every live component of a type, in the order of updates.
    template <class T>
    std::vector<T*> Live() const {
        std::vector<T*> all;
        for (Component* component : live)
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        return all;
    }

    void RunFrame(float seconds);
    void SetPaused(bool paused);
    // Tells every component that the program ends.
    void Quit();

    Layouts& StoredLayouts() const { return *layouts; }
    Scheduler& Schedule() const { return *scheduler; }

private:
    friend class Component;
    friend class SceneObject;

    void SwitchScene();
    SceneObject& Unpack(SceneObject& holder, SceneObject& parent);
    void StartComponents();
    void RunFixedSteps(float seconds);
    void Call(void (Component::*hook)());
    std::vector<Ref<Component>> Snapshot() const;
    void Draw();
    void CarryOutDestruction();
    void BuryScene();
    void Bury(SceneObject& object);
    void SetLive(Component& component, bool on);

    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<Layouts> layouts;
    std::unique_ptr<SceneObject> root;
    std::string sceneName;
    std::optional<std::string> nextScene;

    std::vector<Component*> live;
    std::int64_t activations = 0;
    float fixedTimeOwed = 0;

    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    // Destroyed, but freed only between frames, when none of their code can be running.
    std::vector<std::unique_ptr<Tracked>> graveyard;
};
