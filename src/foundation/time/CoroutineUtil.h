// Runs an action after a wait, as a routine that ends with its host. Without a host the action runs at once.
#pragma once

#include "platform/scene/Component.h"

namespace LocalApplication::CoroutineUtil {

void CallWaitForSomeFrame(Component* host, int frames, Action act);
void CallWaitForOneFrame(Component* host, Action act);
void CallWaitForSeconds(Component* host, double seconds, Action act);
void CallWaitForMilliSeconds(Component* host, double milliSeconds, Action act);

Routine DoCallWaitForSomeFrame(int frameCount, Action act);
Routine DoCallWaitForOneFrame(Action act);
Routine DoCallWaitForSeconds(double seconds, Action act);
Routine DoCallWaitForMilliSeconds(double milliSeconds, Action act);

}  // namespace LocalApplication::CoroutineUtil
