#include "travel/LocalEventManager.h"

#include <algorithm>

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "platform/core/Journal.h"
#include "platform/device/Clock.h"

namespace {

constexpr int SnowPackage = 100000, SummerPackage = 200000;
constexpr int YearOfTheLongSummer = 2023;

DateTime InYear(DateTime bound, int year) {
    constexpr int LastYear = 9999;
    const auto fields = bound.Split();
    return {std::min(year, LastYear), fields.month, fields.day};
}

}  // namespace

Routine LocalEventManager::WaitSync() {
    co_await Request_ServerTime();
    co_await NextFrame();
    SetEvent();
    SetCampaignMail();
}

Routine LocalEventManager::Request_ServerTime() {
    if (isTimeSync) {
        const DateTime day = serverTime.Date();
        serverTime = serverTime.AddSeconds(SuperGameMaster::LastTime_SpanSec());
        if (serverTime.Date() == day) co_return;
        isTimeSync = false;
        Journal::Info("[RemortSettingManager] △ サーバータイムをリロードします");
    }

    const std::string address = Define::SERVER_GETTIME_URL();
    co_await getServer.Request(address, Define::SERVER_TIMEOUT_SEC);
    TakeServerReply();
    if (isTimeSync) co_return;

    const DateTime lastKnown = SuperGameMaster::saveData->lastServerDateTime;
    serverTime = lastKnown == SaveDataFormat::Never() ? Clock::Get().Now() : lastKnown;
}

void LocalEventManager::TakeServerReply() {
    getServerResult = getServer.Get_Result();
    if (getServerResult.err) {
        Journal::Warning("[RemortSettingManager] △ サーバータイムの取得に失敗しました：{}",
                         getServerResult.errCode);
        return;
    }
    serverTime = getServer.Convert_DateTimeFormat();
    if (serverTime == DateTime()) {
        Journal::Error("[RemortSettingManager] △ 時間データの Palse に失敗しました！：{}",
                       getServerResult.raw);
        return;
    }
    isTimeSync = true;
    SaveDataFormat& record = *SuperGameMaster::saveData;
    if (record.lastServerDateTime.Date() < serverTime.Date()) record.isServerTimeNextDay = true;
    record.lastServerDateTime = serverTime;
    Journal::Info("[RemortSettingManager] △ サーバータイムの取得に成功しました：{}", serverTime.Format());
}

void LocalEventManager::SetEvent() {
    const int year = serverTime.Split().year;
    const DateTime today = serverTime.Date();
    if (today <= InYear(GetEndWinter(), year) || today >= InYear(GetStartWinter(), year))
        evt = Remote::Evt::SNOW;
    else if (today >= InYear(GetStartSummer(), year) && today <= InYear(GetEndSummer(), year))
        evt = Remote::Evt::SUMMER;
    else
        evt = Remote::Evt::NONE;
    Journal::Info("[LocalEventManager] evt = {}", evt);
}

void LocalEventManager::SetCampaignMail() const {
    SaveDataFormat& record = *SuperGameMaster::saveData;
    if (!GetEventEnable() || !std::exchange(record.isServerTimeNextDay, false)) return;

    auto mail = SuperGameMaster::sDataBase->get_MailEvtDB_forId(Define::Promo_LeafletMailID);
    if (!mail)
        Journal::Error("[RemoteSettingManaer] イベントメールが見つかりませんでした！！");
    else if (std::ranges::count(record.MailList, mail->id, &MailEventFormat::id) == 0)
        SuperGameMaster::CreateMailEvt(*mail);
}

int LocalEventManager::GetEventID() const {
    if (!GetEventEnable()) return -1;
    return evt == Remote::Evt::SNOW ? SnowPackage : SummerPackage;
}

DateTime LocalEventManager::GetLastEventTime() const {
    if (!GetEventEnable()) return {};
    const int year = serverTime.Split().year;
    if (evt == Remote::Evt::SUMMER) return InYear(GetEndSummer(), year);
    const DateTime thisYears = InYear(GetEndWinter(), year);
    return serverTime.Date() <= thisYears ? thisYears : InYear(GetEndWinter(), year + 1);
}

DateTime LocalEventManager::GetEndSummer() const {
    return serverTime.Split().year == YearOfTheLongSummer ? DateTime(1, 9, 30) : DateTime(1, 8, 31);
}
