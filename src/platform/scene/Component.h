// One role of a scene object. A component that layouts can name also has a
// `static void Describe(Description<T>&)`, and is registered in src/app/components/.
#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/Job.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

template <class T>
class Description;

class Component : public Tracked {
public:
    SceneObject& Object() const { return *object; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool on);
    // Enabled, on an active object: the frame's hooks reach it.
    bool Live() const { return live; }

    // Shows or hides the whole object.
    void SetActive(bool on) { object->SetActive(on); }

    // Takes the component off its object, at the end of the frame or at once.
    void Remove();
    void RemoveNow();

    // Runs the routine up to its first wait. It stops when the object is deactivated or destroyed, and does
    // not start on an inactive one.
    Job StartRoutine(Routine routine);
    void StopRoutines();

protected:
    // Once, when the object is first active. Layout fields are set, and the rest of the scene exists.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, at the start of the first frame in which it is live.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    // Each frame just before drawing; the only place for immediate-mode controls.
    virtual void OnOverlay() {}
    virtual void OnDisable() {}
    // Only after an OnCreate.
    virtual void OnDestroy() {}
    virtual void OnPause([[maybe_unused]] bool paused) {}
    virtual void OnQuit() {}

    // Lower comes first in each pass of a frame; equals go in the order in which they became live.
    virtual int UpdateOrder() const { return 0; }

private:
    friend class SceneObject;
    friend class World;

    void Refresh();
    void Retire();

    SceneObject* object = nullptr;
    std::vector<Job> routines;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool retired = false;
    bool started = false;
    std::int64_t liveSince = 0;
};
