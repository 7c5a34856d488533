#include "platform/scene/Component.h"

#include <algorithm>

#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"

void Component::SetEnabled(bool on) {
    enabled = on;
    if (object) Refresh();
}

void Component::Remove() {
    World::Get().doomedComponents.emplace_back(this);
}

void Component::RemoveNow() {
    if (!Alive()) return;
    Retire();
    EndLife();
    const auto place = std::ranges::find(object->components, this, &std::unique_ptr<Component>::get);
    World::Get().graveyard.push_back(std::move(*place));
    object->components.erase(place);
}

Job Component::StartRoutine(Routine routine) {
    if (!object->Active() || retired) return {};
    std::erase_if(routines, [](const Job& job) { return !job.Running(); });
    const Job job = routines.emplace_back(Job::Begin());
    World::Get().Schedule().Start(job, std::move(routine));
    return job;
}

void Component::StopRoutines() {
    for (const Job& job : routines) job.Stop();
    routines.clear();
}

// Any hook may activate or deactivate the object again, so the state is read afresh after each.
void Component::Refresh() {
    if (!object->Active() || retired) StopRoutines();
    if (object->Active() && !created && !retired) {
        created = true;
        OnCreate();
    }
    const bool now = enabled && object->Active() && !retired;
    if (now == live) return;
    World::Get().SetLive(*this, now);
    if (now)
        OnEnable();
    else
        OnDisable();
}

void Component::Retire() {
    if (retired) return;
    retired = true;
    Refresh();
    if (created) OnDestroy();
}
