// Runs an action later, unless its job is stopped first. Each belongs to the object tagged Main: it is
// dropped with that object's scene, and never runs when there is no such object.
#pragma once

#include "foundation/scene/AnyObject.h"
#include "platform/scene/Stream.h"

namespace LocalApplication {

class RxEventTrigger;

namespace RxUtil {

Job DoAfter(double seconds, Action action);
Job DoNextFrame(Action action);
Job DoNextFrame(int frames, Action action);
// After the updates, and before the frame is drawn.
Job DoEndOfFrame(Action action);

// Added when it is missing. Null for a null object.
RxEventTrigger* GetRxEventTrigger(AnyObject object);

}  // namespace RxUtil

namespace RxExtensions {

inline void Nop() {}
[[noreturn]] inline void Throw(std::exception_ptr error) {
    std::rethrow_exception(error);
}

// Ignores the stream's values, and rethrows its error.
template <class T>
Job SubscribeCompleted(const Stream<T>& source, Action onCompleted) {
    return source.Subscribe(Observer<T>{.onError = Throw, .onCompleted = std::move(onCompleted)});
}

}  // namespace RxExtensions
}  // namespace LocalApplication
