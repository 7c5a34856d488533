// Makes a stretched rectangle as high as the screen, so that what is anchored to its corners keeps to the
// screen's edges even where its parent stops short of them. The parent is centred on the screen.
#pragma once

#include "platform/scene/Component.h"

class ScreenHigh : public Component {
public:
    static void Describe(Description<ScreenHigh>& d);

    float maxHeight = 1440;

private:
    void OnLateUpdate() override;
};
