/*
 * Runs the house's screens: it prepares the menus and the packing desk, keeps an open desk updated
 * and announces achievements. If CheckRadioTutorial returns true at the start, the announcement is
 * left out. The tutorial's locks go through LockButtons, where true means locked.
 */
#include "scenes/home/UIMaster_MainIn.h"

#include "data/SuperGameMaster.h"
#include "platform/scene/Description.h"
#include "platform/ui/Button.h"
#include "scenes/tutorial/TutorialController.h"
#include "screens/frog/FrogStatePanel.h"
#include "screens/menus/MovePanel.h"
#include "screens/packing/BagDeskPanels.h"
#include "screens/radio/RadioScrollView.h"

using Tutorial::Step;

void UIMaster_MainIn::Describe(Description<UIMaster_MainIn>& d) {
    d.Base<HomeUIMaster>();
    d.Field("BagDeskUI", &UIMaster_MainIn::BagDeskUI);
    d.Field("FrogStateUI", &UIMaster_MainIn::FrogStateUI);
    d.Field("UrabeyaUI", &UIMaster_MainIn::UrabeyaUI);
    d.Field("RadioUI", &UIMaster_MainIn::RadioUI);
    d.Field("RadioCursor", &UIMaster_MainIn::RadioCursor);
    d.Field("BagMarkUI", &UIMaster_MainIn::BagMarkUI);
    d.Field("BagCompleteCursor", &UIMaster_MainIn::BagCompleteCursor);
}

void UIMaster_MainIn::UI_Start() {
    InitMenus();
    BagDeskUI->Init();
    BagDeskUI->CheckEmpty();
    if (SuperGameMaster::tutorial->TutorialComplete() && !RadioUI->CheckRadioTutorial()) CheckAchive();
    BackFunc();
}

void UIMaster_MainIn::UI_Update() {
    HomeUIMaster::UI_Update();
    if (BagDeskUI->IsOpen()) BagDeskUI->PanelUpDate();
}

void UIMaster_MainIn::CheckAchive() {
    // Callers from outside can come at any time, so the tutorial is checked here again and not
    // just in UI_Start.
    if (!SuperGameMaster::GetHome() || !SuperGameMaster::tutorial->TutorialComplete()) return;
    FrogStateUI->CheckGetAchive();
    FrogStateUI->GetAchiveDisp();
}

void UIMaster_MainIn::TutorialUBlock() {
    const Step step = SuperGameMaster::tutorial->tutorialStep;
    // Going out stays free here and packing is locked; at e0_MI_OpenBag it is the other way round.
    if (step == Step::b0_MI_GoOut) LockButtons(false, true);
    if (step == Step::e0_MI_OpenBag) LockButtons(true, false);
}

void UIMaster_MainIn::LockButtons(bool goOut, bool packing) {
    LockMenuAndCounter();
    MoveUI->BtnDisabled(true, goOut, true);
    BagDeskUI->BtnDisabled(packing);
    // The scrapbook button is locked whatever the arguments are, like the menu and the counter
    // above.
    UrabeyaUI->interactable = false;
}
