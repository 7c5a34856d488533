// Two test scenes that only show a few lines.
#pragma once

#include "debug/scenes/BaseScene.h"

// The pattern to copy for a new test scene.
class TestSkelton : public LocalApplication::BaseScene {
private:
    void OnStart() override;
    void OnOverlay() override;
    static void InitUi();
};

class TestVersion : public LocalApplication::BaseScene {
private:
    void OnStart() override;
    void OnOverlay() override;
    static void InitUi();
};
