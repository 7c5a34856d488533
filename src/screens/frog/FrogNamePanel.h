// Asks a new player for the frog's name. There is no way past it without one.
#pragma once

#include "screens/common/ScreenPanel.h"

class InputField;

// Keeps the five characters that a frog's name may have, as far as the save file has room for them.
void CutToFrogName(InputField& input);

class FrogNamePanel : public ScreenPanel {
public:
    static void Describe(Description<FrogNamePanel>& d);

    void OpenNamePanel();
    void PushEnter();
    // Stores the name and moves the tutorial on.
    void CloseNamePanel();
    void OutOfFocus();

private:
    void OnUpdate() override;
    // Ahead of the dialog, so that the back key that closes it does not open it again.
    int UpdateOrder() const override { return -1; }

    Ref<InputField> InputUI;
};
