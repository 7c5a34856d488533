#include "foundation/time/RxUtil.h"

#include "foundation/scene/RxEventTrigger.h"
#include "foundation/scene/SceneObjectExtensions.h"
#include "foundation/scene/Tag.h"

namespace LocalApplication::RxUtil {
namespace {

template <class... When>
Job Defer(Action action, Stream<Tick> (*timer)(const Tracked&, When...), When... when) {
    const SceneObject* main = SysTagExtensions::Find(SysTag::Main);
    return main ? RxExtensions::SubscribeCompleted(timer(*main, when...), std::move(action)) : Job();
}

}  // namespace

Job DoAfter(double seconds, Action action) {
    return Defer(std::move(action), Streams::AfterSeconds, seconds);
}

Job DoNextFrame(Action action) {
    return DoNextFrame(1, std::move(action));
}

Job DoNextFrame(int frames, Action action) {
    return Defer(std::move(action), Streams::AfterFrames, frames);
}

Job DoEndOfFrame(Action action) {
    return Defer(std::move(action), Streams::NextLateUpdate);
}

RxEventTrigger* GetRxEventTrigger(AnyObject object) {
    return SceneObjectExtensions::GetOrAddComponent<RxEventTrigger>(object);
}

}  // namespace LocalApplication::RxUtil
