/*
 * Runs the garden's interface: the title and terms, the travel results, the mail check and two
 * listeners. UI_Start sets up the menus before the results and the mail are checked, and UI_Update
 * keeps an open result panel going. The listeners start only with a network connection, at most
 * one of the two, and are stopped at a scene transition, disable, pause or quit. TutorialUBlock
 * fits the buttons to the current step, and the title leads from PushStart to AgreeUserPolicy,
 * which moves the tutorial on.
 */
#include "scenes/garden/UIMaster_MainOut.h"

#include "data/SuperGameMaster.h"
#include "foundation/util/NetworkUtil.h"
#include "platform/core/Journal.h"
#include "platform/scene/Description.h"
#include "platform/ui/Button.h"
#include "scenes/audio/Sound.h"
#include "scenes/masters/PlaySceneMaster.h"
#include "scenes/tutorial/TutorialController.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/common/LangImageModule.h"
#include "screens/frog/FrogNamePanel.h"
#include "screens/mail/MailScrollView.h"
#include "screens/menus/MovePanel.h"
#include "screens/results/ResultPanel.h"
#include "services/purchases/IAPListenerPanel.h"
#include "services/support/ApplicationListenerPanel.h"
#include "services/web/WebViewPanel.h"

using Tutorial::Step;

namespace {

// True in the scene that follows InitScene, and false when the player comes back from another one.
bool JustLoaded() {
    return SuperGameMaster::PrevScene == Scenes::InitScene;
}

}  // namespace

void UIMaster_MainOut::Describe(Description<UIMaster_MainOut>& d) {
    d.Base<HomeUIMaster>();
    d.Field("WebViewUI", &UIMaster_MainOut::WebViewUI);
    d.Field("MailUI", &UIMaster_MainOut::MailUI);
    d.Field("ResultUI", &UIMaster_MainOut::ResultUI);
    d.Field("ApplicationListener", &UIMaster_MainOut::ApplicationListener);
    d.Field("IAPListener", &UIMaster_MainOut::IAPListener);
    d.Field("FrogNameUI", &UIMaster_MainOut::FrogNameUI);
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
    if (NetworkUtil::IsNetworkConnected()) StartListeners();
    // With a time error the travel events are left alone. The warning appears only right after
    // loading, so walking between scenes does not repeat it.
    if (!SuperGameMaster::timeError) {
        ResultUI->CheckTravelEvent();
    } else if (JustLoaded() && SuperGameMaster::tutorial->TutorialComplete()) {
        openWarningWindow(SuperGameMaster::timeErrorString);
    }
    MailUI->CheckNewMail();
}

void UIMaster_MainOut::UI_Update() {
    HomeUIMaster::UI_Update();
    if (ResultUI->IsOpen()) ResultUI->PanelUpDate();
    if (SceneMaster().sceneTransition) StopListeners();
}

void UIMaster_MainOut::StartListeners() {
    Journal::Info("***** UI Start ******: prev:{}", SuperGameMaster::PrevScene);
    // The application listener goes first. The purchase listener gets its turn if the player comes
    // from another scene or if CheckApplicationListenerActive says no.
    if (SuperGameMaster::CheckApplicationListenerActive() && JustLoaded()) {
        Journal::Info("UI Start inner");
        ApplicationListener->Active_ApplicationListener();
    } else if (SuperGameMaster::GetIAPCallBackCntEnable()) {
        IAPListener->Active_IAPListener(true);
        // This is called only right after loading, so moving between scenes does not use the
        // count.
        if (JustLoaded()) SuperGameMaster::IAPCallBackCntUse();
    }
}

void UIMaster_MainOut::StopListeners() {
    IAPListener->SetActive(false);
    ApplicationListener->SetActive(false);
}

void UIMaster_MainOut::openWarningWindow(const std::string& errorMessage) {
    // The freeze holds back the object updates while the dialog is up, and the dialog's callback
    // ends this through Unveil.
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
            // NONE and a0_MO_FrogTap hide MoveUI, so this step shows it again, with InBtn as the
            // one button left of the three set here.
            MoveUI->SetActive(true);
            MoveUI->InBtn->SetActive(true);
            MoveUI->ShopBtn->SetActive(false);
            MoveUI->ExchangeBtn->SetActive(false);
            break;
        case Step::c0_MO_GetStandby:
        case Step::c1_MO_GetClover:
        case Step::c2_MO_GoShop:
            LockMenuAndCounter();
            // Only the last flag depends on the step: it is false, and so leaves its button free,
            // at c2_MO_GoShop.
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
    // Agreeing is what moves the tutorial on; refusing just brings the start button back.
    SuperGameMaster::tutorial->StepTutorial(true);
    PlaySound("SE_Enter");
}

void UIMaster_MainOut::NotAgreeUserPolicy() {
    ShowTerms(false);
    PlaySound("SE_Cancel");
}

// The start button and the terms take turns, so exactly one of them is switched on.
void UIMaster_MainOut::ShowTerms(bool shown) {
    Title_StartUI->SetActive(!shown);
    Title_PolicyUI->SetActive(shown);
}
