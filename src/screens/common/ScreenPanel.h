// The base of a screen, or of a piece of one, that lies below a scene's UIMaster.
#pragma once

#include "platform/scene/Component.h"
#include "scenes/masters/UIMaster.h"

class ScreenPanel : public Component {
public:
    bool IsOpen() const { return Object().ActiveSelf(); }

protected:
    UIMaster& UI() const { return Object().GetInParents<UIMaster>(); }
    ConfilmPanel& Dialog() const { return *UI().ConfilmUI; }
    HelpPanel& Help() const { return *UI().HelpUI; }

    // Shows this screen, captioned in the player's language, over the frozen scene. The back key is left to
    // the caller.
    void OpenOverScene(const std::string& sound, Color veil = UIMaster::VeilColor);
    // Hides it, and gives the scene its taps and its back key again.
    void CloseOverScene(const std::string& sound = "SE_Cancel");
};
