// A world with one canvas on a screen of the reference size, so that a unit is a pixel.
#pragma once

#include <gmock/gmock.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "support/TestWorld.h"

class UiTest : public testing::Test, public TestWorld {
protected:
    static constexpr Vec2 Middle{320, 480};

    UiTest() : TestWorld({.host = {.screenSize = {640, 960}}}) {}

    void Show(const std::string& yaml) {
        world.Build(yaml, &canvas);
        Step();
    }

    SceneObject& Named(std::string_view name) const { return *Ref(world.FindByName(name)); }

    template <class T>
    T& The(std::string_view name) const {
        return Named(name).Get<T>();
    }

    Rect RectOf(std::string_view name) const { return Interface::ScreenRect(Named(name)); }

    SceneObject& canvas = world.Build("- {name: Canvas, Canvas: {}}");
};

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.size.x << " x " << rect.size.y << " at " << rect.min.x << ", " << rect.min.y;
}
