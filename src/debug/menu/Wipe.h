// Starting over with a new game. The save, its copy and the pictures go, and cancelling the return
// notification takes its files away. The other files of the data folder stay: the preferences, the practice
// store's open orders, the usage statistics, the picture being shared, and every file that was set aside.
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
