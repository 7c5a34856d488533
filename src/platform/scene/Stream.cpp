/*
 * Builds streams on the scheduler's repeated steps: each subscription starts its own step, and
 * nothing runs before that. An owner already gone at that point yields an empty job.
 */
#include "platform/scene/Stream.h"

#include "platform/scene/Component.h"

namespace Streams {
namespace {

// Each subscription counts on its own copy of `due`.
Stream<Tick> Once(const Tracked& owner, Job::Phase phase, std::function<bool()> due) {
    return Stream<Tick>([owner = Ref(&owner), phase, due](Observer<Tick> observer) {
        if (!owner) return Job();
        return Job::EveryFrame(owner, phase, [due, observer] {
            if (!due()) return true;
            observer.onNext({});
            observer.onCompleted();
            return false;
        });
    });
}

}  // namespace

// Time is taken off frame by frame: 0.05 seconds at 0.02 a frame run out in the third.
Stream<Tick> AfterSeconds(const Tracked& owner, double seconds) {
    return Once(owner, Job::Phase::Update, [seconds]() mutable { return (seconds -= Time::Delta()) <= 0; });
}

// Counts 3, 2, 1 and fires at 1; zero or less fires on the first step, as 1 does.
Stream<Tick> AfterFrames(const Tracked& owner, int frames) {
    return Once(owner, Job::Phase::Update, [frames]() mutable { return frames-- <= 1; });
}

Stream<Tick> NextLateUpdate(const Tracked& owner) {
    return Once(owner, Job::Phase::LateUpdate, [] { return true; });
}

Stream<Tick> EveryFrame(const SceneObject& owner) {
    return Stream<Tick>([owner = Ref(&owner)](Observer<Tick> observer) {
        if (!owner) return Job();
        return Job::EveryFrame(owner, Job::Phase::Update, [owner, observer] {
            // An inactive owner misses ticks but keeps the subscription.
            if (owner->Active()) observer.onNext({});
            return true;
        });
    });
}

}  // namespace Streams
