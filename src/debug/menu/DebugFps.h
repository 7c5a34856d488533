// Shows the frame rate in the label on its object, twice a second.
#pragma once

#include "platform/scene/Component.h"

class Label;

class DebugFps : public Component {
private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Label> text;
    float time = 0;
    int cnt = 0;
};
