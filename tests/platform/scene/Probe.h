// A component that writes down its hooks, and does what a test tells it to in them.
#pragma once

#include <gmock/gmock.h>

#include "platform/scene/Description.h"
#include "platform/scene/Template.h"
#include "support/TestWorld.h"

// Layouts reach its fields and operations by the names given in Describe, while tests written in
// code set order and inUpdate directly.
class Probe : public Component {
public:
    static void Describe(Description<Probe>& d) {
        d.Field("number", &Probe::number);
        d.Field("other", &Probe::other);
        d.Field("objects", &Probe::objects);
        d.Field("fired", &Probe::fired);
        d.Operation("Add", &Probe::Add);
        d.Operation("Hide", &Probe::Hide);
    }

    void Add(int amount) { number += amount; }
    void Hide(SceneObject& target) { target.SetActive(false); }

    // Shared by all probes, so the entries show the order of hooks across objects.
    static inline std::vector<std::string> log;

    int number = 0;
    int order = 0;
    Ref<Probe> other;
    std::vector<Ref<SceneObject>> objects;
    Event<> fired;
    Action inUpdate;

private:
    void Note(const std::string& hook) { log.push_back(Object().name + " " + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnUpdate() override {
        Note("update");
        // Runs after the note, so "update" is logged before anything the action causes.
        if (inUpdate) inUpdate();
    }
    int UpdateOrder() const override { return order; }
};

// Gives each test a world of its own with the scene fixtures, and Probe registered before any
// layout can name it.
class SceneTest : public testing::Test, public TestWorld {
protected:
    SceneTest() : TestWorld({.overlays = {"fixtures/scene"}}) {
        RegisterComponent<Probe>("Probe");
        // The log is static and outlives the world, so entries of the previous test would still be
        // there.
        Probe::log.clear();
    }

    static Probe& NewProbe(std::string name, SceneObject* parent = nullptr) {
        return SceneObject::Create(std::move(name), parent).Add<Probe>();
    }
    // Empties the log as well, so the next call returns only what came after this one.
    static std::vector<std::string> TakeLog() { return std::exchange(Probe::log, {}); }
};
