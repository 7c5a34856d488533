// Publishes the pointer events of its object as streams. It takes only the kinds that were asked for.
#pragma once

#include <map>

#include "platform/scene/Stream.h"
#include "platform/ui/Pointer.h"

namespace LocalApplication {

class RxEventTrigger : public Component, public PointerHandler {
public:
    Stream<PointerEvent> AsStream(PointerKind kind) { return subjects[kind].AsStream(); }

    bool Wants(PointerKind kind) const override { return subjects.contains(kind); }
    void Receive(const PointerEvent& event) override { subjects.at(event.kind).Publish(event); }

private:
    void OnDestroy() override {
        for (const auto& [kind, subject] : subjects) subject.Complete();
    }

    std::map<PointerKind, Subject<PointerEvent>> subjects;
};

}  // namespace LocalApplication
