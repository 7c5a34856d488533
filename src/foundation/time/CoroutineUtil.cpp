#include "foundation/time/CoroutineUtil.h"

namespace LocalApplication::CoroutineUtil {

void CallWaitForSomeFrame(Component* host, int frames, Action act) {
    if (!host) return act();
    host->StartRoutine(DoCallWaitForSomeFrame(frames, std::move(act)));
}

void CallWaitForOneFrame(Component* host, Action act) {
    CallWaitForSomeFrame(host, 1, std::move(act));
}

void CallWaitForSeconds(Component* host, double seconds, Action act) {
    if (!host) return act();
    host->StartRoutine(DoCallWaitForSeconds(seconds, std::move(act)));
}

void CallWaitForMilliSeconds(Component* host, double milliSeconds, Action act) {
    CallWaitForSeconds(host, milliSeconds / 1000, std::move(act));
}

Routine DoCallWaitForSomeFrame(int frameCount, Action act) {
    for (; frameCount > 0; --frameCount) co_await NextFrame();
    act();
}

Routine DoCallWaitForOneFrame(Action act) {
    return DoCallWaitForSomeFrame(1, std::move(act));
}

Routine DoCallWaitForSeconds(double seconds, Action act) {
    co_await Seconds(seconds);
    act();
}

Routine DoCallWaitForMilliSeconds(double milliSeconds, Action act) {
    return DoCallWaitForSeconds(milliSeconds / 1000, std::move(act));
}

}  // namespace LocalApplication::CoroutineUtil
