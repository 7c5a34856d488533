// What the game masters of the garden and the house share: they run the tutorial, and a resume after a reward
// does not reload.
#pragma once

#include "scenes/masters/PlaySceneMaster.h"

class HomeGameMaster : public PlaySceneMaster {
protected:
    void Master_Start() override;
    void Master_Update() override;
    void Master_OnResume() override;

    // At a resume that neither a reward nor a grace time excuses.
    virtual void BeforeReload() {}
};
