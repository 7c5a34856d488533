// The options, a page of the OtherPanel: the two volumes, the return notification and the support code.
// Changes act at once, and are saved when the page closes.
#pragma once

#include "screens/common/ScreenPanel.h"

class Button;
class OtherPanel;
class Slider;

class OptionPanel : public ScreenPanel {
public:
    static void Describe(Description<OptionPanel>& d);

    void OpenPanel();
    void ClosePanel();
    void BackFunc();
    // Shows the present settings.
    void SetValue();

    // These take a slider's value.
    void CngBgmValue(float cngVal);
    void CngSeValue(float cngVal);
    void CngNoticeFlag(bool cngFlag);
    void PushNoticeBtn(bool cngFlag);
    void SetSupportID(bool reset);
    void PushSupportBtn();
    // So that a prompt of the system, which pauses the game, does not reload the scene.
    void SetNoReload();

private:
    static constexpr int maxValue = 5;
    static constexpr int VolumePerStep = 100 / maxValue;

    void OnCreate() override;
    OtherPanel& Menu() const;

    Ref<Slider> BgmSlider, SeSlider;
    Ref<Button> NoticeOnBtn, NoticeOffBtn;
    Ref<SceneObject> SupportUI;
};
