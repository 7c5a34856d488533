// Starting over, as if the game had just been installed.
#pragma once

#include "screens/common/ScreenPanel.h"

// Deletes the save and the pictures, on disk and in memory, and makes a new record. The caller reloads.
void WipeGameData();

// Asks first.
class TrialResetButton : public ScreenPanel {
public:
    static void Describe(Description<TrialResetButton>& d);

    void PushReset();
    static void ResetData();
};
