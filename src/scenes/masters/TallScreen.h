// Screens as high as the interface reach the corners where the scene keeps its own buttons, and their close
// button lands on them. A button that makes way steps aside while any such screen is open over its scene.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

class MakesWay : public Component {
public:
    // Counted, since one tall screen can open over another.
    void StepAside(bool aside);

private:
    int covering = 0;
};

class TallScreen : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<MakesWay>> moved;
};
