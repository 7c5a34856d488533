#include "scenes/home/HomeUIMaster.h"

#include "data/SuperGameMaster.h"
#include "platform/device/Application.h"
#include "platform/scene/Description.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/common/Counters.h"
#include "screens/menus/MovePanel.h"

void HomeUIMaster::Describe(Description<HomeUIMaster>& d) {
    d.Base<UIMaster>();
    d.Field("MoveUI", &HomeUIMaster::MoveUI);
    d.Field("CloverUI", &HomeUIMaster::CloverUI);
    d.Field("MoveCursorUI", &HomeUIMaster::MoveCursorUI);
}

void HomeUIMaster::ExitConfilm() {
    Veil();
    ConfilmUI->Ask("アプリケーションを終了しますか？", SaveAndQuit, [this] { Unveil(); });
}

void HomeUIMaster::InitMenus() {
    MoveUI->Init();
}

void HomeUIMaster::LockMenuAndCounter() {
    CloverUI->BtnDisabled(true);
}

void HomeUIMaster::HideMenuAndCounter() {
    CloverUI->Object().Parent()->SetActive(false);
}

void SaveAndQuit() {
    SuperGameMaster::SaveData();
    Application::Get().Quit();
}
