/*
 * Connects the sliders and buttons of the options page to the game's settings. The sliders count
 * in steps up to 5, and one step is 20 of volume. OpenPanel swaps the page in through the
 * OtherPanel and fills the controls from the present settings; changes then go straight to the
 * audio manager or the notice flag, and ClosePanel saves and returns to the menu.
 */
#include "screens/menus/OptionPanel.h"

#include "data/SuperGameMaster.h"
#include "data/master/Text.h"
#include "foundation/ui/UIUtil.h"
#include "platform/scene/Description.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "scenes/audio/AudioManager.h"
#include "scenes/audio/Sound.h"
#include "scenes/masters/PlaySceneMaster.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/common/LangImageModule.h"
#include "screens/menus/OtherPanel.h"
#include "services/support/SupportUtil.h"

void OptionPanel::Describe(Description<OptionPanel>& d) {
    d.Field("BgmSlider", &OptionPanel::BgmSlider);
    d.Field("SeSlider", &OptionPanel::SeSlider);
    d.Field("NoticeOnBtn", &OptionPanel::NoticeOnBtn);
    d.Field("NoticeOffBtn", &OptionPanel::NoticeOffBtn);
    d.Field("SupportUI", &OptionPanel::SupportUI);
    d.Operation("OpenPanel", &OptionPanel::OpenPanel);
    d.Operation("ClosePanel", &OptionPanel::ClosePanel);
    d.Operation("PushNoticeBtn", &OptionPanel::PushNoticeBtn);
    d.Operation("PushSupportBtn", &OptionPanel::PushSupportBtn);
    d.Operation("SetNoReload", &OptionPanel::SetNoReload);
}

void OptionPanel::OnCreate() {
    BgmSlider->max = SeSlider->max = maxValue;
    BgmSlider->onChanged.Add(*this, [this](float value) { CngBgmValue(value); });
    SeSlider->onChanged.Add(*this, [this](float value) { CngSeValue(value); });
}

OtherPanel& OptionPanel::Menu() const {
    return Object().GetInParents<OtherPanel>();
}

void OptionPanel::OpenPanel() {
    LangImageModule::SetSpritesIn(Object());
    Menu().OpenView(Object());
    SetValue();
    // Has to follow OpenView, which sets a back action that merely closes the page. This one
    // replaces it with ClosePanel, so that going back also saves.
    BackFunc();
}

// Volumes are stored first, then the game is saved, and CloseView comes last, handing the back
// action to the main list again.
void OptionPanel::ClosePanel() {
    SuperGameMaster::audioMgr->SaveVolume();
    Menu().SaveData();
    Menu().CloseView(Object());
}

void OptionPanel::BackFunc() {
    UI().BackFunc_Replace([this] { ClosePanel(); });
}

void OptionPanel::SetValue() {
    // The division drops the remainder: a volume of 100 gives step 5, and 50 gives step 2.
    const int bgmStep = SuperGameMaster::audioMgr->GetBgmVolume() / VolumePerStep;
    const int seStep = SuperGameMaster::audioMgr->GetSeVolume() / VolumePerStep;
    BgmSlider->value = static_cast<float>(bgmStep);
    SeSlider->value = static_cast<float>(seStep);
    CngNoticeFlag(SuperGameMaster::GetNoticeFlag());
    SetSupportID(false);
}

void OptionPanel::CngBgmValue(float cngVal) {
    // The cast drops any fraction before scaling, so a slider at 3 sets a volume of 60.
    SuperGameMaster::audioMgr->SetBgmVolume(static_cast<int>(cngVal) * VolumePerStep);
    PlaySound("SE_Cursor");
}

void OptionPanel::CngSeValue(float cngVal) {
    SuperGameMaster::audioMgr->SetSeVolume(static_cast<int>(cngVal) * VolumePerStep);
    PlaySound("SE_Cursor");
}

// Leaves pressable only the button that would change the setting. SetValue comes through here too
// and simply writes the stored flag back.
void OptionPanel::CngNoticeFlag(bool cngFlag) {
    NoticeOnBtn->interactable = !cngFlag;
    NoticeOffBtn->interactable = cngFlag;
    SuperGameMaster::SetNoticeFlag(cngFlag);
}

void OptionPanel::PushNoticeBtn(bool cngFlag) {
    CngNoticeFlag(cngFlag);
    PlaySound("SE_Cursor");
    // Turning the notification off needs no permission, so the system requests below are for
    // turning it on.
    if (!cngFlag) return;

    // Comes before the request, because the prompt may pause the game as soon as it appears.
    SetNoReload();
    SuperGameMaster::iOS_AgreeNotifications();
    if (!SuperGameMaster::Android_CheckDoze())
        Dialog().Tell(Text(Lang::TextDB::OptionPanel_PushNoticeBtn_CheckDoze_Android));
}

void OptionPanel::SetSupportID(bool reset) {
    // A reset shows the code that setSupportID returns; otherwise the present code is read and
    // left unchanged.
    const std::string code = reset ? SuperGameMaster::setSupportID(-1) : SupportUtil::OwnCode();
    LocalApplication::UIUtil::SetUiText(SupportUI, Text(Lang::TextDB::SupportID) + "： " + code);
}

// No action is given for a refusal, so the code stays as it is.
void OptionPanel::PushSupportBtn() {
    Dialog().Ask(Text(Lang::TextDB::OptionPanel_PushSupportBtn_ResetSupportID),
                 [this] { SetSupportID(true); });
}

void OptionPanel::SetNoReload() {
    UI().SceneMaster().SetReloadTimer(1);
}
