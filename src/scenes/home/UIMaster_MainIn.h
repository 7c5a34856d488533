// The house's screens.
#pragma once

#include "scenes/home/HomeUIMaster.h"

class UIMaster_MainIn : public HomeUIMaster {
public:
    static void Describe(Description<UIMaster_MainIn>& d);

    // These lock the buttons that the tutorial's step has no use for, or all of them, until the scene ends.
    void TutorialUBlock();
    void TutorialUBlockAll() { LockButtons(true, true); }

    Ref<SceneObject> BagMarkUI, BagCompleteCursor;

private:
    void UI_Start() override;

    void LockButtons(bool goOut, bool packing);
};
