// The one notification, which tells the player that the frog is home even while the game is closed.
#include "data/Saturating.h"
#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/Text.h"
#include "platform/core/Journal.h"
#include "platform/device/Clock.h"
#include "platform/device/Notifier.h"
#include "scenes/tutorial/TutorialController.h"
#include "services/AndroidUtil.h"
#include "travel/EventTimerManager.h"
#include "travel/Planning.h"
#include "travel/TravelSimulator.h"

namespace {

// Counted from the last load.
std::optional<std::int64_t> SecondsUntilHome() {
    const SaveDataFormat& record = *SuperGameMaster::saveData;
    if (const auto trips = EventTimerManager::get_TimerEvtList_forType(TimerEvent::Type::BackHome);
        !trips.empty()) {
        // While standby is set, the trip has yet to be moved forward by LeaveEarly, so the same
        // shift comes off here. Planned at 7200 with restTime 1800 and standbyWait 600, the frog
        // is home after 6000 seconds.
        const std::int64_t planned = trips.front().timeSpanSec;
        return record.standby ? planned - Planning::EarlyDeparture(record) : planned;
    }
    // With no trip home waiting, the end of a drift counts instead. If neither is waiting, there
    // is no moment to announce.
    if (const auto drifts = EventTimerManager::get_TimerEvtList_forType(TimerEvent::Type::Return);
        !drifts.empty())
        return drifts.front().timeSpanSec;
    return std::nullopt;
}

}  // namespace

void TravelSimulator::UpDateNotification() {
    // Before this tutorial step, or under the debug switch, the notification is left as it stands,
    // neither set nor cancelled.
    if (SuperGameMaster::tutorial->tutorialStep < Tutorial::Step::f0_MO_Standby || DebugTest_Notification)
        return;

    const auto seconds = SecondsUntilHome();
    // An earlier call may have scheduled a notification that no longer holds, so it is cancelled
    // and not merely left unrenewed.
    if (!seconds || SuperGameMaster::timeError || !SuperGameMaster::GetNoticeFlag()) {
        SuperGameMaster::CancelLocalNotification(Define::LOCAL_NOTIFICATION_UNIQUE_ID);
        return;
    }
    // The events count from the last load, so the play time since then comes off: 6000 seconds
    // with GameTimer at 90.7 leave 5910. Saturate brings the 64-bit difference into the range of
    // int.
    const int delay = Saturate(*seconds - static_cast<int>(SuperGameMaster::GameTimer));
    SuperGameMaster::SendLocalNotification(delay, Define::LOCAL_NOTIFICATION_UNIQUE_ID);
}

void SuperGameMaster::InitLocalNotification() {
    // Android 8 and later show notifications only through a channel, so it has to exist before the
    // first one is sent.
    const bool needsChannel = Notifier::Get().CheckCreateChannel();
    if (needsChannel) {
        Journal::Info("[SuperGameMaster] CreateChannel");
        Notifier::Get().CreateChannel(Define::LOCAL_NOTIFICATION_CHANNEL_ID,
                                      Text(Lang::TextDB::Notification_ChannelName));
    }
    Journal::Info("[SuperGameMaster] ▽ ローカル通知の初期化：（isNeedChannel：{})",
                  needsChannel ? "True" : "False");
}

// The player's setting is checked here as well, so that callers other than UpDateNotification
// respect it too.
void SuperGameMaster::SendLocalNotification(int timeSec, int unique_id) {
    if (!GetNoticeFlag()) return;
    // The delay becomes a point in time on the device clock, so timeSec has to count from this
    // very moment.
    Notifier::Get().Schedule({.id = unique_id,
                              .channel = Define::LOCAL_NOTIFICATION_CHANNEL_ID,
                              .title = Text(Lang::TextDB::AppName),
                              .message = Text(Lang::TextDB::Notification_Message__1, GetFrogName()),
                              .at = Clock::Get().Now().AddSeconds(timeSec)});
    // 3725 seconds are logged as 1h 2m 5s.
    Journal::Info("[SuperGameMaster] ▽ ローカル通知を設定しました！：（unique_id：{}) / {}h {}m {}s（{})",
                  unique_id, timeSec / 3600, timeSec % 3600 / 60, timeSec % 60, timeSec);
}

void SuperGameMaster::CancelLocalNotification(int unique_id) {
    Notifier::Get().Cancel(unique_id);
    Journal::Info("[SuperGameMaster] ▽ ローカル通知をキャンセルしました！ unique_id：{})", unique_id);
}

void SuperGameMaster::SetNotification(const std::string&, const std::string&, int, int) {}

void SuperGameMaster::iOS_AgreeNotifications() {
    Journal::Info("[SuperGameMaster] Android / iOS 通知の許可を求めるタイミングです");
}

// Doze is Android's idle mode, which holds back the background work of apps that are not exempt
// from it.
bool SuperGameMaster::Android_CheckDoze() {
    const bool exempt = Notifier::Get().IgnoresPowerSaving();
    Journal::Info("[SuperGameMaster] Android / Doze除外フラグ：{}", exempt ? "True" : "False");
    return exempt;
}

int SuperGameMaster::Android_CheckApiLevel() {
    return AndroidUtil::GetAndroidApiLevel();
}
