#include "scenes/garden/UIMaster_MainOut.h"

#include "data/SuperGameMaster.h"
#include "platform/scene/Description.h"
#include "platform/ui/Button.h"
#include "scenes/audio/Sound.h"
#include "scenes/tutorial/TutorialController.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/common/LangImageModule.h"
#include "screens/menus/MovePanel.h"

using Tutorial::Step;

namespace {

bool JustLoaded() {
    return SuperGameMaster::PrevScene == Scenes::InitScene;
}

}  // namespace

void UIMaster_MainOut::Describe(Description<UIMaster_MainOut>& d) {
    d.Base<HomeUIMaster>();
    d.Field("TutorialUI", &UIMaster_MainOut::TutorialUI);
    d.Field("TitleUI", &UIMaster_MainOut::TitleUI);
    d.Field("Title_StartUI", &UIMaster_MainOut::Title_StartUI);
    d.Field("Title_PolicyUI", &UIMaster_MainOut::Title_PolicyUI);
    d.Field("CloverMarkUI", &UIMaster_MainOut::CloverMarkUI);
    d.Field("CloverCursorUI", &UIMaster_MainOut::CloverCursorUI);
    d.Field("AddConfirm_pref", &UIMaster_MainOut::AddConfirm_pref);
    d.Operation("PushStart", &UIMaster_MainOut::PushStart);
    d.Operation("AgreeUserPolicy", &UIMaster_MainOut::AgreeUserPolicy);
    d.Operation("NotAgreeUserPolicy", &UIMaster_MainOut::NotAgreeUserPolicy);
}

void UIMaster_MainOut::UI_Start() {
    BackFunc();
    InitMenus();
    if (SuperGameMaster::timeError && JustLoaded() && SuperGameMaster::tutorial->TutorialComplete())
        openWarningWindow(SuperGameMaster::timeErrorString);
}

void UIMaster_MainOut::openWarningWindow(const std::string& errorMessage) {
    freezeObject(true);
    blockUI(false, Color::Clear());
    ConfilmUI->Tell(errorMessage, [this] { Unveil(); });
}

void UIMaster_MainOut::TutorialUBlock() {
    switch (const Step step = SuperGameMaster::tutorial->tutorialStep) {
        case Step::NONE:
        case Step::a0_MO_FrogTap:
            HideMenuAndCounter();
            MoveUI->SetActive(false);
            break;
        case Step::a2_MO_GoHome:
            HideMenuAndCounter();
            MoveUI->SetActive(true);
            MoveUI->InBtn->SetActive(true);
            MoveUI->ShopBtn->SetActive(false);
            MoveUI->ExchangeBtn->SetActive(false);
            break;
        case Step::c0_MO_GetStandby:
        case Step::c1_MO_GetClover:
        case Step::c2_MO_GoShop:
            LockMenuAndCounter();
            MoveUI->BtnDisabled(true, true, step != Step::c2_MO_GoShop);
            break;
        default: break;
    }
}

void UIMaster_MainOut::TutorialUI_InitLangImg() {
    LangImageModule::SetSpritesIn(*TutorialUI);
}

void UIMaster_MainOut::PushStart() {
    ShowTerms(true);
    PlaySound("SE_Enter");
}

void UIMaster_MainOut::AgreeUserPolicy() {
    TitleUI->SetActive(false);
    setFadeIn(1);
    SuperGameMaster::tutorial->StepTutorial(true);
    PlaySound("SE_Enter");
}

void UIMaster_MainOut::NotAgreeUserPolicy() {
    ShowTerms(false);
    PlaySound("SE_Cancel");
}

void UIMaster_MainOut::ShowTerms(bool shown) {
    Title_StartUI->SetActive(!shown);
    Title_PolicyUI->SetActive(shown);
}
