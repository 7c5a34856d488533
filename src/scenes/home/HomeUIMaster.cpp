/*
 * Sets up, locks and hides the menus that the garden and the house share, and asks before
 * quitting. Both scenes call InitMenus in their UI_Start, and their UI_Update calls the one here,
 * which keeps the sub menu running. Locking disables the menu and the counter, while hiding takes
 * them away; the camera button disappears either way.
 */
#include "scenes/home/HomeUIMaster.h"

#include "data/SuperGameMaster.h"
#include "pictures/album/CollectionMovePanel.h"
#include "platform/device/Application.h"
#include "platform/scene/Description.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/common/Counters.h"
#include "screens/common/LangImageModule.h"
#include "screens/menus/MovePanel.h"
#include "screens/menus/SubMenuPanel.h"

void HomeUIMaster::Describe(Description<HomeUIMaster>& d) {
    d.Base<UIMaster>();
    d.Field("SubMenuUI", &HomeUIMaster::SubMenuUI);
    d.Field("MoveUI", &HomeUIMaster::MoveUI);
    d.Field("ColMoveUI", &HomeUIMaster::ColMoveUI);
    d.Field("CloverUI", &HomeUIMaster::CloverUI);
    d.Field("CameraBtn", &HomeUIMaster::CameraBtn);
    d.Field("MoveCursorUI", &HomeUIMaster::MoveCursorUI);
}

void HomeUIMaster::ExitConfilm() {
    Veil();
    // Yes ends the app, so only the other answer has to lift the veil.
    ConfilmUI->Ask("アプリケーションを終了しますか？", SaveAndQuit, [this] { Unveil(); });
}

void HomeUIMaster::UI_Update() {
    SubMenuUI->SubMenuMain(Check_blockUI());
}

void HomeUIMaster::InitMenus() {
    SubMenuUI->Init();
    LangImageModule::SetSpritesIn(*CameraBtn);
    MoveUI->Init();
    ColMoveUI->Init();
}

void HomeUIMaster::LockMenuAndCounter() {
    SubMenuUI->BtnDisabled(true);
    CameraBtn->SetActive(false);
    CloverUI->BtnDisabled(true);
}

void HomeUIMaster::HideMenuAndCounter() {
    SubMenuUI->SetActive(false);
    CameraBtn->SetActive(false);
    // The counter's parent is hidden, so whatever else hangs under it goes too.
    CloverUI->Object().Parent()->SetActive(false);
}

void SaveAndQuit() {
    SuperGameMaster::SaveData();
    Application::Get().Quit();
}
