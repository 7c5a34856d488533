#include "scenes/album/AlbumScene.h"

#include "pictures/album/PicturePanel.h"
#include "platform/scene/Description.h"
#include "screens/common/LangImageModule.h"
#include "services/web/SocialSender.h"

// The scene lives on until the loading scene replaces it, and its loader would go on reading the album that
// the loading is about to read afresh.
void GameMaster_Album::Master_OnResume() {
    if (InReloadGrace()) return;
    UIMaster->Object().Get<UIMaster_Album>().StopPanel();
    ReloadUnlessStopped();
}

void UIMaster_Album::Describe(Description<UIMaster_Album>& d) {
    d.Base<UIMaster>();
    d.Field("S_PicturePanel", &UIMaster_Album::S_PicturePanel);
    d.Operation("BackMain", &UIMaster_Album::BackMain);
}

void UIMaster_Album::UI_Start() {
    LangImageModule::SetSpritesIn(Object());
    StartRoutine(S_PicturePanel->Loading());
}

void UIMaster_Album::UI_Update() {
    if (!Check_blockUI()) S_PicturePanel->Proc();
}

void UIMaster_Album::UI_OnResume() {
    S_PicturePanel->Object().Get<SocialSender>().DeleteTmpImage();
}

void UIMaster_Album::StopPanel() {
    S_PicturePanel->StopRoutines();
}

void UIMaster_Album::BackMain() {
    S_PicturePanel->BackMain();
    Leave(Scenes::_Prev, "SE_Cancel");
}
