/*
 * Runs the scene one frame at a time and owns its root, from which activity spreads. RunFrame sets
 * the order: scene change, starts, fixed steps, updates, routines, drawing and, near the end,
 * destruction. Components receive their hooks through the sorted `live` list, which SetLive keeps.
 * Buried objects are retired and moved to the graveyard, which is emptied when the frame ends, so
 * pointers to them hold until then.
 */
#include "platform/scene/World.h"

#include <algorithm>

#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/Layouts.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Interface.h"

World::World()
    : scheduler(std::make_unique<Scheduler>()),
      layouts(std::make_unique<Layouts>()),
      root(new SceneObject("")) {
    root->isSceneRoot = true;
    // Set by hand, since MarkActivity counts an object without a parent as inactive.
    root->active = true;
}

World::~World() {
    // What outlives scenes goes last, since the scene's own hooks may still call on it.
    BuryScene();
    while (root->ChildCount() > 0) Bury(root->Child(root->ChildCount() - 1));
    scheduler->Sweep();
}

// Only noted; the next RunFrame makes the switch, and another call before that replaces the name.
void World::LoadScene(std::string name) {
    nextScene = std::move(name);
}

void World::AddScene(const std::string& name) {
    Unpack(*layouts->Scene(name).CopyTree(), *root);
}

SceneObject& World::Build(const std::string& yaml, SceneObject* parent) {
    return Unpack(*layouts->Build(Yaml::Parse(yaml, "layout text")), parent ? *parent : *root);
}

SceneObject* World::FindByName(std::string_view name) const {
    SceneObject* found = nullptr;
    root->Visit(Search::Active, [&](SceneObject& object) {
        if (!found && &object != root.get() && object.name == name) found = &object;
    });
    return found;
}

SceneObject* World::FindByTag(std::string_view tag) const {
    const auto all = FindAllByTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<SceneObject*> World::FindAllByTag(std::string_view tag) const {
    std::vector<SceneObject*> all;
    root->Visit(Search::Active, [&](SceneObject& object) {
        if (&object != root.get() && object.tag == tag) all.push_back(&object);
    });
    return all;
}

void World::RunFrame(float seconds) {
    scheduler->BeginFrame(seconds);
    if (nextScene) SwitchScene();
    Input::BeginFrame();
    StartComponents();
    RunFixedSteps(seconds);
    Call(&Component::OnUpdate);
    Interface::DispatchPointerEvents();
    scheduler->ResumeRoutines(Wait::Phase::Update);
    scheduler->RunSteps(Job::Phase::Update);
    Call(&Component::OnLateUpdate);
    scheduler->RunSteps(Job::Phase::LateUpdate);
    Interface::Arrange();
    Call(&Component::OnOverlay);
    Draw();
    scheduler->ResumeRoutines(Wait::Phase::EndOfFrame);
    CarryOutDestruction();
    scheduler->Sweep();
    graveyard.clear();
}

void World::SetPaused(bool paused) {
    for (const auto& component : Snapshot())
        if (component && component->live) component->OnPause(paused);
}

void World::Quit() {
    for (const auto& component : Snapshot())
        if (component && component->live) component->OnQuit();
}

void World::SwitchScene() {
    const std::string name = *std::exchange(nextScene, std::nullopt);
    // Copied before the old scene is buried, so that a layout that fails to load leaves the old
    // one standing.
    const auto objects = layouts->Scene(name).CopyTree();
    BuryScene();
    const std::string before = std::exchange(sceneName, name);
    Unpack(*objects, *root);
    onSceneChanged(before, sceneName);
}

SceneObject& World::Unpack(SceneObject& holder, SceneObject& parent) {
    const auto objects = holder.Children();
    std::vector<Ref<Component>> affected;
    // All objects are adopted and marked before any component is refreshed, so hooks in one can
    // already find the others.
    for (SceneObject* object : objects) parent.Adopt(object->Detach()).MarkActivity(affected);
    for (const auto& component : affected)
        if (component) component->Refresh();
    return objects.empty() ? parent : *objects.front();
}

// Repeats, so that what a start hook activates is started before the updates too.
void World::StartComponents() {
    while (!std::ranges::all_of(live, &Component::started)) {
        for (const auto& component : Snapshot()) {
            if (!component || !component->live || component->started) continue;
            // Marked first, so that a hook that throws is not called again.
            component->started = true;
            component->OnStart();
        }
    }
}

// What is left over carries into the next frame: 0.05 seconds give two steps and leave about 0.01.
void World::RunFixedSteps(float seconds) {
    for (fixedTimeOwed += seconds; fixedTimeOwed >= Time::FixedStep; fixedTimeOwed -= Time::FixedStep)
        Call(&Component::OnFixedUpdate);
}

// A component that becomes live during the pass sits it out, even if it was live when the pass began.
void World::Call(void (Component::*hook)()) {
    // With the counter at 7, a component switched on during the pass gets 8 and is skipped.
    const auto passBegan = activations;
    // Nothing is freed within a frame, so plain pointers are safe here.
    for (Component* component : std::vector(live))
        if (component->live && component->started && component->liveSince <= passBegan) (component->*hook)();
}

std::vector<Ref<Component>> World::Snapshot() const {
    return {live.begin(), live.end()};
}

void World::Draw() {
    DrawList list;
    Camera::DrawWorld(list);
    Interface::Draw(list);
    Screen::Get().Show(std::move(list));
}

void World::CarryOutDestruction() {
    // Hooks may doom more while this runs, so each list is taken whole and the loop goes on until
    // both stay empty.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (const auto& component : std::exchange(doomedComponents, {}))
            if (component) component->RemoveNow();
        for (const auto& object : std::exchange(doomedObjects, {}))
            if (object) Bury(*object);
    }
}

// Burying one object can make handlers move others, so each is checked again to be still at the
// top.
void World::BuryScene() {
    for (SceneObject* object : root->Children())
        if (!object->keptAcrossScenes && object->parent == root.get()) Bury(*object);
}

// Retire runs while the object is still in the tree, so handlers can reach its parents. By the
// time of RefreshActivity the components' lives have ended, so it only clears the active flags and
// refreshes none of them.
void World::Bury(SceneObject& object) {
    object.Retire();
    graveyard.push_back(object.Detach());
    object.RefreshActivity();
}

void World::SetLive(Component& component, bool on) {
    component.live = on;
    if (!on) {
        std::erase(live, &component);
        return;
    }
    component.liveSince = ++activations;
    // Goes behind its equals, so components of the same order run as they were activated: into 0,
    // 0, 5 another 0 goes third.
    live.insert(std::ranges::upper_bound(live, component.UpdateOrder(), {}, &Component::UpdateOrder),
                &component);
}
