#include "foundation/time/Timer.h"

#include <utility>

#include "foundation/time/TimeUtil.h"
#include "platform/scene/Time.h"

namespace LocalApplication {

using TimeUtil::TicksPerSecond;

Timer Timer::Of(TimerType type, float time, bool isLoop) {
    Timer timer;
    timer.Init(type, time, {}, isLoop);
    return timer;
}

Timer Timer::CreateNormal(float seconds, bool isLoop) {
    return Of(RealTime, seconds, isLoop);
}

Timer Timer::CreateCountDown(int frames, bool isLoop) {
    return Of(CountDown, frames, isLoop);
}

Timer Timer::CreateUnscaledRealTime(int seconds, bool isLoop) {
    return Of(UnscaledRealTime, seconds, isLoop);
}

Timer Timer::CreateSystemRealTime(int seconds, bool isLoop) {
    return Of(SystemRealTime, seconds * TicksPerSecond, isLoop);
}

void Timer::Init(TimerType newType, float time, Action action, bool loop) {
    OnFinish = std::move(action);
    type = newType;
    isLoop = loop;
    timeCycle = timeLeft = time;
    lastTime = TimeUtil::TickCount();
}

void Timer::InitRealTime(float seconds, Action action, bool loop) {
    Init(RealTime, seconds, std::move(action), loop);
}

void Timer::InitCountDown(float frames, Action action, bool loop) {
    Init(CountDown, frames, std::move(action), loop);
}

void Timer::InitUnscaledRealTime(float seconds, Action action, bool loop) {
    Init(UnscaledRealTime, seconds, std::move(action), loop);
}

void Timer::InitSystemRealTime(float seconds, Action action, bool loop) {
    Init(SystemRealTime, seconds * TicksPerSecond, std::move(action), loop);
}

bool Timer::Update() {
    if (isPause) {
        lastTime = TimeUtil::TickCount();
        return false;
    }
    const bool finished = IsFinished();
    if (finished) {
        // The action may set this timer up again, so it runs from a copy.
        const bool loops = isLoop;
        if (const Action action = loops ? OnFinish : std::exchange(OnFinish, {})) action();
        if (!loops) return true;
        timeLeft += timeCycle;
    }
    timeLeft -= TakeStep();
    return finished;
}

void Timer::Finish(bool willOnFinish) {
    timeLeft = 0;
    if (!willOnFinish) OnFinish = {};
}

float Timer::TakeStep() {
    if (type == CountDown) return 1;
    if (type != SystemRealTime) return Time::Delta();

    // A long gap means that the game was away or the clock was set, and counts as no time.
    const std::int64_t now = TimeUtil::TickCount();
    const std::int64_t gap = now - std::exchange(lastTime, now);
    return gap > 0 && gap < TicksPerSecond / 2 ? gap : 0;
}

}  // namespace LocalApplication
