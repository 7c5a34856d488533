// An empty world with the foundation's components. Its screen is 640 x 1138, one pixel to a unit of the
// canvas.
#pragma once

#include <gmock/gmock.h>

#include "app/Components.h"
#include "foundation/scene/AnyObject.h"
#include "foundation/util/MainCanvas.h"
#include "platform/ui/Interface.h"
#include "support/TestWorld.h"

using testing::ElementsAre;
using testing::IsEmpty;

class Stage : public testing::Test, public TestWorld {
protected:
    explicit Stage(const TestWorldOptions& options = {}) : TestWorld(options) {
        [[maybe_unused]] static const bool registered = (RegisterFoundationComponents(), true);
    }

    SceneObject& BuildWidget(const std::string& yaml) {
        return world.Build(yaml, LocalApplication::Util::GetDefaultUiParent(false));
    }

    static Vec2 CentreOf(AnyObject object) { return Interface::ScreenRect(*object).Centre(); }

    // A press that lasts so many frames.
    void Hold(Vec2 at, int frames) {
        InputFeed::Press(at);
        Step(frames);
        InputFeed::Release(at);
        Step();
    }
};

inline auto IsNear(Vec2 expected) {
    return testing::AllOf(testing::Field(&Vec2::x, testing::FloatNear(expected.x, 0.01f)),
                          testing::Field(&Vec2::y, testing::FloatNear(expected.y, 0.01f)));
}
