// The house's screens.
#pragma once

#include "scenes/home/HomeUIMaster.h"

class BagDeskPanels;
class Button;
class FrogStatePanel;
class RadioScrollView;

class UIMaster_MainIn : public HomeUIMaster {
public:
    static void Describe(Description<UIMaster_MainIn>& d);

    // Announces the achievements that have been reached, if the frog is there to hear.
    void CheckAchive();

    // These lock the buttons that the tutorial's step has no use for, or all of them, until the scene ends.
    void TutorialUBlock();
    void TutorialUBlockAll() { LockButtons(true, true); }

    Ref<BagDeskPanels> BagDeskUI;
    // Pointers for the first packing and for the new radio.
    Ref<SceneObject> BagMarkUI, BagCompleteCursor, RadioCursor;

private:
    void UI_Start() override;
    void UI_Update() override;

    void LockButtons(bool goOut, bool packing);

    // The sub menu's way to the scrapbook.
    Ref<Button> UrabeyaUI;

    Ref<FrogStatePanel> FrogStateUI;
    Ref<RadioScrollView> RadioUI;
};
