// A handle on something that runs over several frames: a routine, a tween or a subscription.
// Dropping the handle leaves the work running.
#pragma once

#include <functional>
#include <memory>

#include "platform/scene/Ref.h"

class Job {
public:
    enum class Phase { Update, LateUpdate };

    // A handle on nothing.
    Job() = default;

    static Job Begin() { return Job(std::make_shared<bool>(true)); }
    // Calls `step` once a frame until it answers false or its owner, if it has one, is destroyed. Update
    // steps begin in the next frame; LateUpdate steps begin at the next late update, which may be in this
    // one.
    static Job EveryFrame(const Tracked* owner, Phase phase, std::function<bool()> step);

    bool Running() const { return running && *running; }
    void Stop() const {
        if (running) *running = false;
    }

private:
    explicit Job(std::shared_ptr<bool> running) : running(std::move(running)) {}

    std::shared_ptr<bool> running;
};
