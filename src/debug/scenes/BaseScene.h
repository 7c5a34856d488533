// The frame of the test scenes. Each tries one piece of the program by itself, without the game master, and
// builds its controls in code. `pondtrail-debug --scene NAME` opens one.
#pragma once

#include "debug/immediate/LinearLayoutDrawer.h"
#include "platform/scene/Component.h"

namespace LocalApplication {

class BaseScene : public Component {
public:
    // 0 or less for the default.
    virtual int GetTargetFrameRate() const { return -1; }
    void CreateDebugMenu() {}

protected:
    void OnCreate() override;
    // A scene's own start calls this first.
    void OnStart() override;
    void OnUpdate() override;

    // For OnOverlay: a drawer that has stepped past the scene's heading.
    static LinearLayoutDrawer BeginLines();

    // Fits the camera to the canvas in every frame, and not only at the start.
    bool isAutoOrthographicSizeEnabled = true;
};

}  // namespace LocalApplication
