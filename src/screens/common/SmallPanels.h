// Small pieces that layouts put on many screens.
#pragma once

#include <string>

#include "platform/scene/Template.h"
#include "screens/common/ScreenPanel.h"

class Label;

// A sparkle wherever the player taps.
class TapEffect : public Component {
public:
    static void Describe(Description<TapEffect>& d);

private:
    void OnUpdate() override;
    void OnDisable() override { Object().DestroyChildren(); }
    Routine Emit(Vec3 position);

    Template particle;
    float lifetime = 0.5f;
    float effectPos_Z = 0;
};

class ButtonOpenContentsPanel : public Component {
public:
    static void Describe(Description<ButtonOpenContentsPanel>& d);

    void PushOpenClosePanel(SceneObject& panel);
};

// A warning over the dimmed scene, which a layout can open and word without any code.
class WarningPanel : public ScreenPanel {
public:
    static void Describe(Description<WarningPanel>& d);

    void enableWarningPanel();
    void disableWarningPanel();
    void setWarningText(const std::string& text);

private:
    Ref<Label> warningText;
};
