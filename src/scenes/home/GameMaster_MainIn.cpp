#include "scenes/home/GameMaster_MainIn.h"

#include "platform/core/Journal.h"

void GameMaster_MainIn::Tutorial_Reloading() {
    ChangeSceneCall(Scenes::_Reload);
    Journal::Info("[GameMaster_MainIn] チュートリアル：自動リロードが実行されました");
}
