/*
 * Passes start and update on to the tutorial after the base class's own step, and decides at a
 * resume whether to reload.
 */
#include "scenes/home/HomeGameMaster.h"

#include "data/SuperGameMaster.h"
#include "scenes/tutorial/TutorialController.h"
#include "services/ads/AdMobManager.h"

void HomeGameMaster::Master_Start() {
    PlaySceneMaster::Master_Start();
    SuperGameMaster::tutorial->StartTutorial(*this);
}

void HomeGameMaster::Master_Update() {
    PlaySceneMaster::Master_Update();
    SuperGameMaster::tutorial->UpdateTutorial();
}

void HomeGameMaster::Master_OnResume() {
    if (SuperGameMaster::admobMgr->NoReloadCheck_RewardVideo()) {
        // The excuse is cancelled once used, so the next resume is judged anew.
        SuperGameMaster::admobMgr->Cancel_NoReload_RewardVideo();
    } else if (!InReloadGrace()) {
        BeforeReload();
        ReloadUnlessStopped();
    }
}
