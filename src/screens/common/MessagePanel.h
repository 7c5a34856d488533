// What the dialog and the help bubble share. Each has a button over the whole screen that can be blocked for
// a while, and takes the back key from the scene while it is open. Neither ever closes itself: an action
// does.
#pragma once

#include "screens/common/ScreenPanel.h"

class Button;

class MessagePanel : public ScreenPanel {
public:
    static void Describe(Description<MessagePanel>& d);

    // A tap runs the actions that were there when it began, in the order in which they were added.
    void SetOnClick_Screen(Action action);

    Ref<Button> ScreenButton;

protected:
    void BlockTaps(float seconds);
    void TakeBackKey();
    void ReturnBackKey();
    // Another message lies over this one, and has the key first.
    virtual bool Covered() const { return false; }
    virtual void OnBackKey() = 0;

private:
    void OnUpdate() override;

    bool tapBlock = false;
    float limitTimer = 0, timer = 0;
    // The back key was already stopped when this opened, so it is not ours to give back.
    bool BackFuncFlag = false;
};
