#include "scenes/home/UIMaster_MainIn.h"

#include "data/SuperGameMaster.h"
#include "platform/scene/Description.h"
#include "scenes/tutorial/TutorialController.h"
#include "screens/menus/MovePanel.h"

using Tutorial::Step;

void UIMaster_MainIn::Describe(Description<UIMaster_MainIn>& d) {
    d.Base<HomeUIMaster>();
    d.Field("BagMarkUI", &UIMaster_MainIn::BagMarkUI);
    d.Field("BagCompleteCursor", &UIMaster_MainIn::BagCompleteCursor);
}

void UIMaster_MainIn::UI_Start() {
    InitMenus();
    BackFunc();
}

void UIMaster_MainIn::TutorialUBlock() {
    const Step step = SuperGameMaster::tutorial->tutorialStep;
    if (step == Step::b0_MI_GoOut) LockButtons(false, true);
    if (step == Step::e0_MI_OpenBag) LockButtons(true, false);
}

void UIMaster_MainIn::LockButtons(bool goOut, bool) {
    LockMenuAndCounter();
    MoveUI->BtnDisabled(true, goOut, true);
}
