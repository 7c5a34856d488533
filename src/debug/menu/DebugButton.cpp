/*
 * Test buttons that act straight on the running game: they hand out or take away goods, post a
 * leaflet, move the clock, wipe the data, fetch ads and send notifications. The clock buttons all
 * pass through Advance into UpdateDeviceTime, which saves and reloads the scene where it finds a
 * GameMaster. The ad buttons run as routines that wait over several frames for a load to end.
 * Answers go to the note through Say or to the journal.
 */
#include "debug/menu/DebugButton.h"

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "debug/DebugText.h"
#include "debug/menu/Wipe.h"
#include "foundation/scene/Tag.h"
#include "platform/core/Journal.h"
#include "platform/scene/Description.h"
#include "platform/ui/Label.h"
#include "scenes/home/HouseObjects.h"
#include "scenes/masters/GameMaster.h"
#include "scenes/masters/UIMaster.h"
#include "services/ads/AdMobManager.h"
#include "travel/LocalEventManager.h"
#include "travel/TravelSimulator.h"

namespace {

// In seconds, as AddSeconds takes them.
constexpr double Minute = 60, Hour = 60 * Minute, Day = 24 * Hour;

// Tickets and coupons share one amount. The request count is given REQUEST_TICKET_MAX whatever the
// two arguments are.
void GiveCurrencies(int clover, int ticketsAndCoupons) {
    SuperGameMaster::getCloverPoint(clover);
    SuperGameMaster::GetTicket(ticketsAndCoupons);
    SuperGameMaster::GetCoupon(ticketsAndCoupons);
    SuperGameMaster::GetRequestCount(Define::REQUEST_TICKET_MAX);
}

void Advance(float amount, double unitSeconds, std::string_view unitName) {
    // Logged before the change, so deviceTime appears here with its old value.
    Journal::Info("[DebugButton] {} {}加算：{} || {} リロードします", amount, unitName,
                  SuperGameMaster::deviceTime.Format(), SuperGameMaster::Get_LoadDeviceTime().Format());
    // The amount is subtracted: 2 with Hour gives -2 * 3600, which puts deviceTime 7200 seconds
    // earlier. A negative amount moves it later.
    DebugButton::UpdateDeviceTime(SuperGameMaster::deviceTime.AddSeconds(-amount * unitSeconds));
}

// Shows the flag's present state on the first label below the object, and does nothing if there is
// none.
void ShowNotificationSwitch(const SceneObject& obj) {
    if (auto* caption = obj.FindInChildren<Label>())
        caption->text = fmt::format("test：{}", DebugText::Spelt(TravelSimulator::DebugTest_Notification));
}

}  // namespace

void DebugButton::Describe(Description<DebugButton>& d) {
    d.Field("note", &DebugButton::note);
    d.Field("notificationSwitch", &DebugButton::notificationSwitch);
    d.Operation("UIActive", &DebugButton::UIActive);
    d.Operation("OpenSwitch", &DebugButton::OpenSwitch);
    d.Operation("Debug_CloverGet", &DebugButton::Debug_CloverGet);
    d.Operation("Debug_GetItem", &DebugButton::Debug_GetItem);
    d.Operation("Debug_TrashItem", &DebugButton::Debug_TrashItem);
    d.Operation("Debug_Collection", &DebugButton::Debug_Collection);
    d.Operation("Debug_AddLeaflet", &DebugButton::Debug_AddLeaflet);
    d.Operation("Debug_AddTimer", &DebugButton::Debug_AddTimer);
    d.Operation("Debug_OkBackTime", &DebugButton::Debug_OkBackTime);
    d.Operation("Debug_Data_Init", &DebugButton::Debug_Data_Init);
    d.Operation("Debug_Pop_VideoIcon", &DebugButton::Debug_Pop_VideoIcon);
    d.Operation("Debug_Test_ShowInterStatial", &DebugButton::Debug_Test_ShowInterStatial);
    d.Operation("DebugTest_Notification_Change", &DebugButton::DebugTest_Notification_Change);
    d.Operation("Debug_Notification_ON", &DebugButton::Debug_Notification_ON);
    d.Operation("Debug_Notification_OFF", &DebugButton::Debug_Notification_OFF);
}

void DebugButton::OnEnable() {
    Say("");
    // The flag belongs to TravelSimulator and not to this panel, so its caption is written afresh
    // each time the panel is enabled. The switch is optional.
    if (notificationSwitch) ShowNotificationSwitch(*notificationSwitch);
}

void DebugButton::Debug_CloverGet(int num) {
    constexpr int CloverPerTicket = 40;
    // Whole-number division: 100 clover brings 2 tickets and 2 coupons, and fewer than 40 bring
    // none.
    GiveCurrencies(num, num / CloverPerTicket);
    Journal::Info("[DebugButton] クローバー取得 {}", num);
}

void DebugButton::Debug_GetItem() {
    constexpr int Clover = 20000, Tickets = 100, OfEachItem = 5;
    GiveCurrencies(Clover, Tickets);
    for (const ItemDataFormat& item : SuperGameMaster::sDataBase->ItemDB.data)
        SuperGameMaster::GetItem(item.id, OfEachItem);
    Journal::Info("[DebugButton] アイテム取得");
}

void DebugButton::Debug_TrashItem() {
    // As many of each item as four presses of Debug_GetItem hand out at 5 a press. The clover,
    // tickets and coupons from that button are left alone.
    constexpr int OfEachItem = 20;
    for (const ItemDataFormat& item : SuperGameMaster::sDataBase->ItemDB.data)
        SuperGameMaster::UseItem(item.id, OfEachItem);
    Journal::Info("[DebugButton] アイテム削除");
}

void DebugButton::Debug_Collection() {
    // Collectibles are handed out through the same GetItem as items, so each collection id is
    // first turned into its item id.
    for (const CollectionDataFormat& collectible : SuperGameMaster::sDataBase->CollectDB.data)
        SuperGameMaster::GetItem(Define::ItemIdOfCollection(collectible.id), 1);
    Journal::Info("[DebugButton] 逸品取得");
}

void DebugButton::Debug_AddLeaflet() {
    // The id is read from the save record's MailList_nextId and is not stepped on here. The date
    // is the loaded device time, not the deviceTime that the clock buttons move.
    MailEventFormat leaflet{.title = "デバッグ用：チラシ",
                            .senderCharaId = 0,
                            .mailEvt = Mail::EvtId::Leaflet,
                            .mailId = SuperGameMaster::saveData->MailList_nextId,
                            .date = SuperGameMaster::Get_LoadDeviceTime()};
    SuperGameMaster::CreateMailEvt(leaflet);
    Journal::Info("[DebugButton] チラシ追加");
}

void DebugButton::AdvanceTimeByMin(float addMin) {
    Advance(addMin, Minute, "分");
}

void DebugButton::AdvanceTimeByHour(float addHour) {
    Advance(addHour, Hour, "時間");
}

void DebugButton::AdvanceTimeByDay(float addDay) {
    Advance(addDay, Day, "日");
}

void DebugButton::UpdateDeviceTime(DateTime t) {
    // Set first, so that the notification update, the server time reload and the save below all
    // run with the new time in place.
    SuperGameMaster::deviceTime = t;
    TravelSimulator::UpDateNotification();
    SuperGameMaster::localEventManager->ForceServerTimeReload();
    // In a scene without a GameMaster under the Main tag the new time stays in memory: nothing is
    // saved or reloaded here.
    if (auto* master = TagExtensions::Find<GameMaster>(Tag::Main)) {
        // Only a save puts the moved time into the record, and not every scene saves when it ends.
        master->OnSave();
        master->ChangeScene(Scenes::_Reload);
    }
}

void DebugButton::Debug_OkBackTime() {
    // Brings the record's last time level with the device's. It has to come before SaveData to be
    // written out. Unlike UpdateDeviceTime, this needs no GameMaster in the scene.
    SuperGameMaster::saveData->lastDateTime = SuperGameMaster::deviceTime;
    SuperGameMaster::setNextScene(Scenes::_Reload);
    SuperGameMaster::SaveData();
}

void DebugButton::Debug_Data_Init() {
    WipeGameData();
    SuperGameMaster::localEventManager->ForceServerTimeReload();
    SuperGameMaster::setNextScene(Scenes::_Reload);
}

void DebugButton::Debug_Pop_VideoIcon() {
    StartRoutine(PopVideoIcon());
}

Routine DebugButton::PopVideoIcon() {
    // Climbs from this button to the UIMaster above it, and from there crosses over to the scene's
    // objects. The house component is found just in scenes that have it.
    const SceneObject& objects = Object().GetInParents<UIMaster>().GameMaster->ObjectMaster->Object();
    const auto* house = objects.Find<ObjectMaster_MainIn>();
    // The null test comes first so that Radio is not reached without a house. The note then says
    // which of the two was missing.
    if (!house || !house->Radio->Object().ActiveSelf()) {
        Say(house ? "The house has no radio yet." : "The radio is in the house.");
        co_return;
    }

    AdMobManager& ads = *SuperGameMaster::admobMgr;
    // Asks for a video when none is ready and no load is running, so pressing again during a load
    // starts no second one.
    if (!ads.Show_OK_RewardVideo() && !ads.nowLoad_rewardVideo) ads.Reload_RewardVideo(true);
    // The note stays up while the routine gives way frame by frame, until the loading flag drops.
    // That flag tells that the load is over, not that it succeeded, so readiness is asked again
    // below.
    Say("Fetching a video…");
    while (ads.nowLoad_rewardVideo) co_await NextFrame();
    // Called whether or not a video arrived; the note tells the two cases apart.
    house->Radio->IconEnable();
    Say(ads.Show_OK_RewardVideo() ? "The radio offers its reward." : "The ad service has no video.");
}

void DebugButton::Debug_Test_ShowInterStatial() {
    StartRoutine(ShowInterstitial());
}

Routine DebugButton::ShowInterstitial() {
    AdMobManager& ads = *SuperGameMaster::admobMgr;
    // An ad that can still be shown, or a load already under way, is kept. The reset and the new
    // request happen when there is neither.
    if (!ads.Show_OK_Interstitial() && !ads.nowLoad_Interstitial) {
        // The manager asks for no other while it holds one that has been shown.
        ads.interstitial.reset();
        ads.Reload_Interstitial(true);
    }
    Say("Fetching an ad…");
    while (ads.nowLoad_Interstitial) co_await NextFrame();
    // Showing the ad and learning whether there was one are the same call. On success the note is
    // emptied.
    Say(ads.Show_Interstitial() ? "" : "The ad service has no ad.");
}

void DebugButton::DebugTest_Notification_Change(SceneObject& obj) {
    TravelSimulator::DebugTest_Notification = !TravelSimulator::DebugTest_Notification;
    // The caption is looked for below the object handed in by the press, while OnEnable uses the
    // notificationSwitch field.
    ShowNotificationSwitch(obj);
}

void DebugButton::Debug_Notification_ON(int sec) {
    // Sent under the same id that Debug_Notification_OFF cancels, so the two buttons act on one
    // notification. The request is made whatever the option says, and the note then depends on the
    // option.
    SuperGameMaster::SendLocalNotification(sec, Define::LOCAL_NOTIFICATION_UNIQUE_ID);
    Say(SuperGameMaster::GetNoticeFlag() ? fmt::format("The notification is due in {} seconds.", sec)
                                         : "Notifications are switched off in the options.");
}

void DebugButton::Debug_Notification_OFF() {
    SuperGameMaster::CancelLocalNotification(Define::LOCAL_NOTIFICATION_UNIQUE_ID);
    Say("The notification is cancelled.");
}

void DebugButton::Say(std::string words) {
    // The note is optional, and without one the words are dropped.
    if (note) note->text = std::move(words);
}
