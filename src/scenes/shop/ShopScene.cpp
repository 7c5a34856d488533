/*
 * Ties the shop to the tutorial, which is started and updated from the game master's hooks right
 * after the shared scene behaviour. The UI master sets up the panels, leaves for the raffle or
 * home, and locks buttons during the tutorial's shop steps.
 */
#include "scenes/shop/ShopScene.h"

#include "data/SuperGameMaster.h"
#include "platform/scene/Description.h"
#include "platform/ui/Button.h"
#include "scenes/tutorial/TutorialController.h"
#include "screens/common/Counters.h"
#include "screens/common/LangImageModule.h"
#include "screens/menus/MovePanel.h"
#include "screens/shop/DisplayPanel.h"

void GameMaster_Shop::Master_Start() {
    // The override replaces the shared start, so without this call the scene would not fade in.
    PlaySceneMaster::Master_Start();
    SuperGameMaster::tutorial->StartTutorial(*this);
}

void GameMaster_Shop::Master_Update() {
    PlaySceneMaster::Master_Update();
    SuperGameMaster::tutorial->UpdateTutorial();
}

void UIMaster_Shop::Describe(Description<UIMaster_Shop>& d) {
    d.Base<UIMaster>();
    d.Field("MoveUI", &UIMaster_Shop::MoveUI);
    d.Field("CloverUI", &UIMaster_Shop::CloverUI);
    d.Field("RaffleUI", &UIMaster_Shop::RaffleUI);
    d.Field("DisplayPanel", &UIMaster_Shop::DisplayPanel);
    d.Field("MoveCursorUI", &UIMaster_Shop::MoveCursorUI);
    d.Operation("PushRaffleButton", &UIMaster_Shop::PushRaffleButton);
}

void UIMaster_Shop::UI_Start() {
    MoveUI->Init();
    LangImageModule::SetSpritesIn(RaffleUI->Object());
    DisplayPanel->Init();
    BackFunc();
}

void UIMaster_Shop::UI_Update() {
    // The goods stand still while the block layer is up behind an open screen.
    if (!Check_blockUI()) DisplayPanel->PanelUpDate();
}

void UIMaster_Shop::BackMain() {
    const Scenes previous = SuperGameMaster::PrevScene;
    // After a visit to the raffle the previous scene is Raffle, and _Prev would lead back there,
    // so MainOut is named instead.
    const bool fromHome = previous == Scenes::MainOut || previous == Scenes::MainIn;
    Leave(fromHome ? Scenes::_Prev : Scenes::MainOut, "SE_Move");
}

void UIMaster_Shop::PushRaffleButton() {
    Leave(Scenes::Raffle, "SE_Move");
}

void UIMaster_Shop::TutorialUBlock() {
    using enum Tutorial::Step;
    const Tutorial::Step step = SuperGameMaster::tutorial->tutorialStep;
    // Relies on the order of the enum's steps. Outside them the buttons stay as they are.
    if (step < d0_SH_BuyStandby || step > d2_SH_GoHome) return;
    MoveUI->BtnDisabled(step != d2_SH_GoHome, true, true);
    CloverUI->BtnDisabled(true);
    RaffleUI->interactable = false;
}
