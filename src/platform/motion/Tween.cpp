/*
 * Shapes progress with easing curves and feeds it to a callback once a frame until the time is up.
 */
#include "platform/motion/Tween.h"

#include "platform/scene/Time.h"

float Eased(Ease ease, float progress) {
    constexpr float Overshoot = 1.70158f;
    const float left = 1 - progress;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::In: return progress * progress;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return progress * progress * (3 - 2 * progress);
        // At progress 0.5 the bracket is about -0.35, which gives about 1.09; at 1 nothing is left
        // and the result is exactly 1.
        case Ease::OutBack: return 1 - left * left * ((Overshoot + 1) * left - Overshoot);
    }
    return progress;
}

Job Tween(const Tracked& owner, float seconds, std::function<void(float)> apply, std::function<void()> done,
          Ease ease) {
    return Job::EveryFrame(&owner, Job::Phase::Update, [=, elapsed = 0.0f]() mutable {
        elapsed += Time::Delta();
        // With zero seconds the first call already ends the tween, before anything is divided.
        const bool running = elapsed < seconds;
        apply(running ? Eased(ease, elapsed / seconds) : 1);
        if (!running && done) done();
        return running;
    });
}
