// The radio's list of songs. A chosen song plays for twelve hours, and most cost a request ticket. The
// radio's reward is one more ticket or, when they are full, one request for nothing.
#pragma once

#include "platform/scene/Template.h"
#include "screens/common/ScreenPanel.h"

class Button;
class Label;
class PartPanel;
class Radio;
class ScrollView;

class RadioScrollView : public ScreenPanel {
public:
    static void Describe(Description<RadioScrollView>& d);

    // In extra mode the next request is free, and closing asks first.
    void Open(bool openExMode);
    void Close();
    void BackFunc();

    void SelectId(int reqId);
    // -1 ends the request.
    void RequestMusic(int reqId);
    void SetAutoPlay(bool flag);
    void Push_AutoPlay();

    void GetRewardWithoutVideo();
    // Introduces the radio, the first time that the player has one. False when there is nothing to say.
    bool CheckRadioTutorial();

private:
    void OnUpdate() override;

    void CreateButtons();
    // The window is shorter without the button.
    void ShowAutoPlayButton(bool show);

    Template entryPref, requestContents;
    Ref<SceneObject> window, contentsList;
    Ref<ScrollView> list;
    Ref<PartPanel> requestCountUI;
    Ref<Radio> radioObj;
    Ref<Label> debugText;
    Ref<Button> autoPlayBtn;
    // The two faces of the switch on the button.
    Ref<SceneObject> autoPlayOn, autoPlayOff;

    // As shown; the record gets it when the list closes.
    bool autoPlay = false;
    bool exMode = false;
};
