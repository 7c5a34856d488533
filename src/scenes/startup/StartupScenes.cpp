#include "scenes/startup/StartupScenes.h"

#include "data/SuperGameMaster.h"
#include "platform/core/Journal.h"
#include "platform/scene/World.h"

void StartScene::LoadNextScene() {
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
