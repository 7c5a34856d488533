// Widens the camera's view on a screen narrower than 2:3, so that the full reference width always shows.
#pragma once

#include "platform/scene/Component.h"

class MainCamera : public Component {
private:
    void OnCreate() override;
};
