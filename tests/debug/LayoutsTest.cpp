#include <gtest/gtest.h>

#include "platform/scene/Layouts.h"
#include "support/TestGame.h"

// Here, since only the debug edition knows every component.
TEST(Layouts, EveryOneOfThemLoads) {
    const TestGame game({}, TestGame::Begin::NotStarted);
    World::Get().StoredLayouts().CheckAll();
}
