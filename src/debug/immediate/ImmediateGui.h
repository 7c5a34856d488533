// A scroll region for the immediate-mode pass, and that pass as a stream.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Stream.h"
#include "platform/ui/Overlay.h"

struct ImGuiScrollView {
    static constexpr float barSize = 20;

    // Both leave room for the bar.
    void InitVertical(float x, float y, float vw, float vh, float ch) {
        Viewport = {{x, y}, {vw, vh}};
        Content = {{}, {vw - barSize, ch}};
    }
    void InitHorizontal(float x, float y, float vw, float vh, float cw) {
        Viewport = {{x, y}, {vw, vh}};
        Content = {{}, {cw, vh - barSize}};
    }

    // What is drawn between these two is in the content's coordinates.
    void Begin() { Position = Overlay::BeginScroll(Viewport, Position, Content); }
    void End() const { Overlay::EndScroll(); }

    Vec2 Position{};
    Rect Viewport, Content;
};

class ImmediateGuiEvents : public Component {
public:
    Stream<Tick> ImmediateGuiAsObservable() const { return subject.AsStream(); }

private:
    void OnOverlay() override { subject.Publish({}); }

    Subject<Tick> subject;
};

namespace LocalApplication::ImGuiUtil {

inline Stream<Tick> AddImmediateGuiAsObservable(SceneObject& obj) {
    return obj.GetOrAdd<ImmediateGuiEvents>().ImmediateGuiAsObservable();
}

}  // namespace LocalApplication::ImGuiUtil
