// Makes its object fill the main canvas up to a largest size, with equal margins beyond that.
#pragma once

#include "platform/scene/Component.h"

namespace LocalApplication {

class SafeAreaResize : public Component {
public:
    static void Describe(Description<SafeAreaResize>& d);

    void Resize(float maxW, float maxH);
    // Reads the screen's size and its safe area.
    void UpdateInfo();
    // Anchors the object to the safe area instead.
    void Apply();
    const Rect& SafeArea() const { return safeArea; }
    // Some of the screen lies outside the safe area.
    bool ExistsSafeAreaSpace() const { return safeArea.size != screenSize; }

    // Each destroys the frame that the layout has on that side. The top gets a black one in its place.
    void CreateTopAreaFg();
    void CreateBottomAreaFg();
    void CreateLeftAreaFg();
    void CreateRightAreaFg();

    // Whether Apply follows the safe area on that side.
    bool Top = true;
    bool Bottom = true;
    int resizeW = 720;
    int resizeH = 1138;

private:
    void OnStart() override { OnUpdate(); }
    void OnUpdate() override { Resize(resizeW, resizeH); }
    void OnDestroy() override;

    Rect safeArea;
    Vec2 screenSize{};
    float top = 1;
    Ref<SceneObject> topFrame, bottomFrame, leftFrame, rightFrame;
};

}  // namespace LocalApplication
