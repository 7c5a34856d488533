/*
 * Sets the frog's picture by GetHome before the base class starts the scene, and takes down a
 * banner that is enabled before a reload.
 */
#include "scenes/garden/GameMaster_MainOut.h"

#include "data/SuperGameMaster.h"
#include "platform/scene/Description.h"
#include "services/ads/AdMobManager.h"

void GameMaster_MainOut::Describe(Description<GameMaster_MainOut>& d) {
    d.Base<GameMaster>();
    d.Field("InFrogSprite", &GameMaster_MainOut::InFrogSprite);
}

void GameMaster_MainOut::Master_Start() {
    InFrogSprite->SetActive(SuperGameMaster::GetHome());
    HomeGameMaster::Master_Start();
}

void GameMaster_MainOut::BeforeReload() {
    // Without an enabled banner nothing is called.
    if (SuperGameMaster::admobMgr->is_Banner_enable) SuperGameMaster::admobMgr->Show_Banner(false);
}
