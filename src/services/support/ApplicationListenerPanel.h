// Asks the support server, in the garden, what has become of the player's claim, and pays it out or drops it.
// Each activation runs one check; deactivating the object stops it.
#pragma once

#include "screens/common/ScreenPanel.h"

class ApplicationListenerPanel : public ScreenPanel {
public:
    void Active_ApplicationListener();
    Routine CheckApplication();

private:
    void OnEnable() override { StartRoutine(CheckApplication()); }

    // Pays or drops the claim, and says so. False when that could not be saved.
    bool Settle(int answer);
};
