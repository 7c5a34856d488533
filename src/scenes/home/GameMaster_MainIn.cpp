/*
 * Reloads the house for the tutorial, and closes an open packing screen when the app is paused.
 */
#include "scenes/home/GameMaster_MainIn.h"

#include "platform/core/Journal.h"
#include "scenes/home/UIMaster_MainIn.h"
#include "screens/packing/BagDeskPanels.h"

void GameMaster_MainIn::Tutorial_Reloading() {
    ChangeSceneCall(Scenes::_Reload);
    Journal::Info("[GameMaster_MainIn] チュートリアル：自動リロードが実行されました");
}

void GameMaster_MainIn::Master_OnPouse() {
    // This comes first so that the base class's pause step already finds the planned trip.
    TravelCheck();
    HomeGameMaster::Master_OnPouse();
}

void GameMaster_MainIn::TravelCheck() {
    BagDeskPanels& packing = *UIMaster->Object().Get<UIMaster_MainIn>().BagDeskUI;
    if (packing.IsOpen()) packing.CloseCheck();
}
