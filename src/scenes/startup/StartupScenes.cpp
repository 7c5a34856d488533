/*
 * Picks the first scene: the tracking screen while the choice is open, or denied with no advice
 * shown yet, and InitScene otherwise. InitScene then requests a reload, unless a loading already
 * runs.
 */
#include "scenes/startup/StartupScenes.h"

#include "data/SuperGameMaster.h"
#include "platform/core/Journal.h"
#include "platform/scene/World.h"
#include "services/consent/Att.h"
#include "services/consent/TrackingConfigScene.h"

void StartScene::LoadNextScene() {
    Att::Log();
    if (Att::IsNotDetermined() || (Att::IsDenied() && !Att::HasPopupedTrackingAdvice()))
        TrackingConfigScene::LoadScene(true);
    else
        World::Get().LoadScene("InitScene");
}

void InitScene::InvokeSuperGameMasterInit() {
    if (SuperGameMaster::nowLoading) {
        Journal::Warning("InitScene: ロード中なので何もしない");
        return;
    }
    Journal::Info("InitScene: ロード開始を要求");
    SuperGameMaster::setNextScene(Scenes::_Reload);
}
