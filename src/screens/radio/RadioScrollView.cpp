/*
 * Shows the songs as buttons and turns a tap into a music request, paid with tickets or free in
 * extra mode. Open builds the entries from the song table and reads the auto-play switch from the
 * record; Close writes the switch back, saves and destroys the entries. A tap goes from SelectId
 * through a question to RequestMusic, which hands the song to the audio manager and closes the
 * list. exMode steers the ticket marks, the price and whether Close asks first.
 */
#include "screens/radio/RadioScrollView.h"

#include <fmt/core.h>

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "data/master/Text.h"
#include "platform/scene/Description.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "scenes/audio/AudioManager.h"
#include "scenes/audio/Sound.h"
#include "scenes/home/HouseObjects.h"
#include "scenes/home/UIMaster_MainIn.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/common/Counters.h"
#include "screens/common/HelpPanel.h"
#include "screens/radio/RadioRequestButton.h"
#include "services/ads/AdMobManager.h"

using Lang::TextDB;

namespace {

constexpr int NoRequest = -1;
// Whole hours for the message, with a remainder dropped: 43200 seconds give 12.
constexpr int RequestHours = Define::REQUEST_TIMER_SEC / 3600;
constexpr float AutoPlayGap = 20;
constexpr Color SwitchedOnTint = Color::Grey(0.7f);

RequestMusicDataFormat Song(int id) {
    return SuperGameMaster::sDataBase->get_ReqDB_forId(id).value();
}

}  // namespace

void RadioScrollView::Describe(Description<RadioScrollView>& d) {
    d.Field("entryPref", &RadioScrollView::entryPref);
    d.Field("requestContents", &RadioScrollView::requestContents);
    d.Field("window", &RadioScrollView::window);
    d.Field("contentsList", &RadioScrollView::contentsList);
    d.Field("list", &RadioScrollView::list);
    d.Field("requestCountUI", &RadioScrollView::requestCountUI);
    d.Field("radioObj", &RadioScrollView::radioObj);
    d.Field("debugText", &RadioScrollView::debugText);
    d.Field("autoPlayBtn", &RadioScrollView::autoPlayBtn);
    d.Field("autoPlayOn", &RadioScrollView::autoPlayOn);
    d.Field("autoPlayOff", &RadioScrollView::autoPlayOff);
    d.Operation("Close", &RadioScrollView::Close);
    d.Operation("Push_AutoPlay", &RadioScrollView::Push_AutoPlay);
}

void RadioScrollView::Open(bool openExMode) {
    exMode = openExMode;
    OpenOverScene("SE_Enter");
    ShowAutoPlayButton(!exMode);
    CreateButtons();
    requestCountUI->SetPart(SuperGameMaster::RequestCountStock(), Define::REQUEST_TICKET_MAX);
    SetAutoPlay(SuperGameMaster::GetRequestAutoPlay());
    debugText->SetActive(!Define::STOP_DEBUGLOG);
    BackFunc();
}

void RadioScrollView::Close() {
    // A yes clears the mode and calls Close again, which then takes the path below. Until then the
    // list stays open in extra mode.
    if (exMode) {
        Dialog().Ask(Text(TextDB::RadioScrollView_Close_ExtraRequest), [this] {
            exMode = false;
            Close();
        });
        return;
    }
    SuperGameMaster::SetRequestAutoPlay(autoPlay);
    UI().OnSave();
    contentsList->DestroyChildren();
    // An extra-mode opening hid the button and shortened the window; this restores both, and
    // changes nothing after a normal opening.
    ShowAutoPlayButton(true);
    CloseOverScene();
}

void RadioScrollView::BackFunc() {
    UI().BackFunc_Replace([this] { Close(); });
}

void RadioScrollView::CreateButtons() {
    for (const RequestMusicDataFormat& song : SuperGameMaster::sDataBase->ReqDB.data) {
        auto& entry = entryPref.Instantiate<RadioRequestButton>(contentsList);
        entry.SetScrollView(*this);
        entry.SetId(song.id);
        entry.CngName(song.name);
        entry.SetIcon(song.id == SuperGameMaster::GetRequestId());
        entry.SetCostly(song.spend && !exMode);
    }
    list->ScrollToTop();
}

void RadioScrollView::ShowAutoPlayButton(bool show) {
    SceneObject& button = autoPlayBtn->Object();
    // The window's size is adjusted, not set, so a repeated call with the same value would change
    // it again. A button 100 high changes it by 120.
    if (button.ActiveSelf() == show) return;
    button.SetActive(show);
    const float room = button.Ui().Extent().y + AutoPlayGap;
    window->Ui().sizeDelta.y += show ? room : -room;
}

// Changes only the look and the local value; the record keeps the old setting until Close.
void RadioScrollView::SetAutoPlay(bool flag) {
    autoPlay = flag;
    autoPlayBtn->Object().Get<Image>().color = flag ? SwitchedOnTint : Color::White();
    autoPlayOn->SetActive(flag);
    autoPlayOff->SetActive(!flag);
}

void RadioScrollView::Push_AutoPlay() {
    SetAutoPlay(!autoPlay);
    PlaySound(autoPlay ? "SE_Enter" : "SE_Cancel");
}

void RadioScrollView::SelectId(int reqId) {
    const RequestMusicDataFormat song = Song(reqId);
    // A normal tap on the playing song offers to stop it. In extra mode the same tap goes on and
    // requests the song anew.
    if (reqId == SuperGameMaster::GetRequestId() && !exMode)
        return Dialog().Ask(Text(TextDB::RadioScrollView_SelectId_StopBGM__1, song.name),
                            [this] { RequestMusic(NoRequest); });

    const int held = SuperGameMaster::RequestCountStock();
    if (song.spend && held <= 0)
        return Dialog().Tell(Text(TextDB::RadioScrollView_SelectId_PlayBGM_NoRequest));

    // A song without the spend mark, or a choice in extra mode, costs 0, and adding -cost then
    // leaves the count as it is.
    const int cost = song.spend && !exMode ? Define::REQUEST_USE_TICKET : 0;
    const std::string question =
        exMode ? Text(TextDB::RadioScrollView_SelectId_PlayBGM_ExtraSpend)
               : Text(TextDB::RadioScrollView_SelectId_PlayBGM__3, cost, held, Define::REQUEST_TICKET_MAX);
    Dialog().Ask(question, [this, reqId, cost] {
        // RequestMusic closes the list, and Close would ask about the unused extra request if the
        // mode were still on.
        exMode = false;
        SuperGameMaster::GetRequestCount(-cost);
        RequestMusic(reqId);
    });
}

void RadioScrollView::RequestMusic(int reqId) {
    SuperGameMaster::audioMgr->SetRequestMusic(reqId);
    // Closing saves the request, along with the switch.
    Close();
    // Ending a request shows no message, and the name lookup below needs the id of a real song.
    if (reqId == NoRequest) return;

    UI().Veil();
    Dialog().Tell(
        Text(TextDB::RadioScrollView_RequestMusic_Playing__2, Song(reqId).name, RequestHours), [this] {
            // Close has already stored the switch, so the record holds the player's latest choice.
            // The veil lifts after the last message, which is this one or the auto-play note.
            if (!SuperGameMaster::GetRequestAutoPlay()) return UI().Unveil();
            Dialog().Tell(Text(TextDB::RadioScrollView_RequestMusic_AutoPlaying), [this] { UI().Unveil(); });
        });
}

void RadioScrollView::GetRewardWithoutVideo() {
    SuperGameMaster::admobMgr->SetRewardWithoutVideo();
    // Below the limit the reward is one ticket, saved before it is shown. At the limit, a yes
    // opens the list in extra mode instead.
    if (SuperGameMaster::RequestCountStock() < Define::REQUEST_TICKET_MAX) {
        SuperGameMaster::GetRequestCount(1);
        SuperGameMaster::SaveData();
        Dialog().Present(requestContents, Text(TextDB::AddConfirm_Request));
    } else {
        Dialog().Ask(Text(TextDB::RadioScrollView_Close_RewardVideo_GetExtraRequest), [this] { Open(true); });
    }
    radioObj->IconDisable();
}

bool RadioScrollView::CheckRadioTutorial() {
    if (SuperGameMaster::GetFirstFlag(Tutorial::Flag::FIRST_RADIO) ||
        !SuperGameMaster::FindGetItem(Define::RadioID))
        return false;
    // The flag and the tickets are saved before the first help text, so quitting during the
    // explanation neither repeats it nor loses them.
    SuperGameMaster::SetFirstFlag(Tutorial::Flag::FIRST_RADIO);
    SuperGameMaster::GetRequestCount(Define::REQUEST_TICKET_MAX);

    auto& house = Object().GetInParents<UIMaster_MainIn>();
    house.OnSave();
    house.Veil();
    house.RadioCursor->SetActive(true);
    // The second text waits for the first, and its end lifts the veil, hides the cursor and goes
    // on to CheckAchive.
    Help().Explain(Text(TextDB::RadioScrollView_CheckRadioTutorial_Help), [this, &house] {
        Help().Explain(Text(TextDB::RadioScrollView_CheckRadioTutorial_Tickets), [&house] {
            house.Unveil();
            house.RadioCursor->SetActive(false);
            house.CheckAchive();
        });
    });
    return true;
}

void RadioScrollView::OnUpdate() {
    if (Define::STOP_DEBUGLOG) return;
    const AdMobManager& ads = *SuperGameMaster::admobMgr;
    debugText->text = fmt::format(
        "request {} / timer {}\nloading {} / ready {} / reload {} ({}) / {}", SuperGameMaster::GetRequestId(),
        SuperGameMaster::GetRequestTimer(), ads.nowLoad_rewardVideo, ads.Show_OK_RewardVideo(),
        ads.ReloadOK_RewardVideo(), ads.reloadCnt_rewardVideo, ads.errMsg_rewardVideo);
}
