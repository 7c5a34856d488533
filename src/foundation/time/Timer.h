// A timer that its owner steps once a frame. The finish is seen one step after the time has run out: a
// count-down of N frames answers false N times, and runs its action in the step after those.
#pragma once

#include <cstdint>
#include <functional>

namespace LocalApplication {

// Counts frame seconds, frames, frame seconds again (the game never scales its time), or the wall clock's
// ticks.
enum class TimerType { RealTime, CountDown, UnscaledRealTime, SystemRealTime };

class Timer {
public:
    using Action = std::function<void()>;
    using enum TimerType;

    // A new timer has no time left.
    static Timer Create() { return {}; }
    static Timer CreateNormal(float seconds, bool isLoop = false);
    static Timer CreateCountDown(int frames, bool isLoop = false);
    static Timer CreateUnscaledRealTime(int seconds, bool isLoop = false);
    static Timer CreateSystemRealTime(int seconds, bool isLoop = false);
    static Timer CreateNormalLoop(float seconds) { return CreateNormal(seconds, true); }
    static Timer CreateCountDownLoop(int frames) { return CreateCountDown(frames, true); }
    static Timer CreateUnscaledRealTimeLoop(int seconds) { return CreateUnscaledRealTime(seconds, true); }
    static Timer CreateSystemRealTimeLoop(int seconds) { return CreateSystemRealTime(seconds, true); }

    // `time` is in the unit of the type. A paused timer stays paused.
    void Init(TimerType newType, float time, Action action = {}, bool loop = false);
    void InitRealTime(float seconds, Action action = {}, bool loop = false);
    void InitCountDown(float frames, Action action = {}, bool loop = false);
    void InitUnscaledRealTime(float seconds, Action action = {}, bool loop = false);
    void InitSystemRealTime(float seconds, Action action = {}, bool loop = false);
    void InitRealTimeLoop(float seconds, const Action& action) { InitRealTime(seconds, action, true); }
    void InitCountDownLoop(float frames, const Action& action) { InitCountDown(frames, action, true); }
    void InitUnscaledRealTimeLoop(float seconds, const Action& action) {
        InitUnscaledRealTime(seconds, action, true);
    }
    void InitSystemRealTimeLoop(float seconds, const Action& action) {
        InitSystemRealTime(seconds, action, true);
    }

    // True when it had finished before this step.
    bool Update();
    bool IsFinished() const { return timeLeft <= 0; }
    float TimeLeft() const { return timeLeft; }
    // Takes away the time that is left, and the action too unless `willOnFinish`.
    void Finish(bool willOnFinish);
    void Pause() { isPause = true; }
    void Resume() { isPause = false; }

    Action OnFinish;

private:
    static Timer Of(TimerType type, float time, bool isLoop);
    float TakeStep();

    bool isPause = false;
    bool isLoop = false;
    float timeCycle = 0;
    std::int64_t lastTime = 0;
    float timeLeft = 0;
    TimerType type = RealTime;
};

}  // namespace LocalApplication
