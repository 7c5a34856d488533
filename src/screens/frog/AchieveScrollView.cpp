/*
 * Creates the entries at each opening and destroys them at closing, so that they match what has
 * been earned by then. A tap goes from `AchieveButton::PushButton` to `SelectId`, which passes the
 * id to the `FrogStatePanel` above and closes the list. The back key moves from that panel to the
 * list and back again.
 */
#include "screens/frog/AchieveScrollView.h"

#include "data/SuperGameMaster.h"
#include "data/master/ScriptableDataBase.h"
#include "platform/scene/Description.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "scenes/audio/Sound.h"
#include "screens/frog/FrogStatePanel.h"
#include "travel/LocalEventManager.h"

void AchieveScrollView::Describe(Description<AchieveScrollView>& d) {
    d.Field("contentsList", &AchieveScrollView::contentsList);
    d.Field("btnPref", &AchieveScrollView::btnPref);
    d.Operation("OpenScrollView", &AchieveScrollView::OpenScrollView);
    d.Operation("CloseScrollView", &AchieveScrollView::CloseScrollView);
}

void AchieveScrollView::OpenScrollView() {
    SetActive(true);
    CreateButton();
    // Only after the entries exist, so that the list starts at its first entry whatever was
    // scrolled before.
    contentsList->GetInParents<ScrollView>().ScrollToTop();
    PlaySound("SE_Enter");
    BackFunc();
}

void AchieveScrollView::CloseScrollView() {
    SetActive(false);
    DeleteButton();
    PlaySound("SE_Cancel");
    // The panel is still open below the list, so its own closing action goes back on the key, not
    // the scene's.
    Object().GetInParents<FrogStatePanel>().BackFunc();
}

void AchieveScrollView::SelectId(int achiId) {
    Object().GetInParents<FrogStatePanel>().SetAchiData(achiId);
    CloseScrollView();
}

void AchieveScrollView::BackFunc() {
    UI().BackFunc_Replace([this] { CloseScrollView(); });
}

void AchieveScrollView::CreateButton() {
    const LocalEventManager& seasons = *SuperGameMaster::localEventManager;
    for (const AchieveDataFormat& row : SuperGameMaster::sDataBase->AchieveDB.data) {
        const bool earned = SuperGameMaster::CheckAchieveFlag(row.id);
        // Whether a row is listed can depend on its being earned, so the flag is read first.
        if (!seasons.IsListed(row.id, earned)) continue;
        auto& entry = btnPref.Instantiate<AchieveButton>(contentsList);
        entry.SetId(row.id);
        // An unearned entry hides its name but still shows its info. With `SetEarned(false)` it
        // also has the lock instead of the medal and cannot be tapped.
        entry.CngName(earned ? row.name : "？？？？");
        entry.CngInfo(row.info);
        entry.SetEarned(earned);
    }
}

void AchieveScrollView::DeleteButton() {
    contentsList->DestroyChildren();
}

void AchieveButton::Describe(Description<AchieveButton>& d) {
    d.Field("NameText", &AchieveButton::NameText);
    d.Field("InfoText", &AchieveButton::InfoText);
    d.Field("Medal", &AchieveButton::Medal);
    d.Field("Lock", &AchieveButton::Lock);
    d.Operation("PushButton", &AchieveButton::PushButton);
}

void AchieveButton::PushButton() {
    Object().GetInParents<AchieveScrollView>().SelectId(achiId);
    PlaySound("SE_Enter");
}

void AchieveButton::CngName(const std::string& nameStr) {
    NameText->text = nameStr;
}

void AchieveButton::CngInfo(const std::string& InfoStr) {
    InfoText->text = InfoStr;
}

void AchieveButton::SetEarned(bool earned) {
    // Keeps unearned ids out of `SelectId`, which does not check them itself.
    Object().Get<Button>().interactable = earned;
    Medal->SetActive(earned);
    Lock->SetActive(!earned);
}
