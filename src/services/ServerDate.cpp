/*
 * Holds the server's date and carries it forward by elapsed time, so that the server is asked
 * again only when the day changes or a reload is forced. A good reply goes through TakeServerTime,
 * which also updates the save record. After a bad one isTimeSync stays false, and RequestFrom
 * falls back on the recorded date.
 */
#include "services/ServerDate.h"

#include <algorithm>

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "platform/core/Journal.h"

Routine ServerDate::Request_ServerTime() {
    return RequestFrom(Define::SERVER_GETTIME_URL());
}

Routine ServerDate::RequestFrom(std::string address) {
    if (isTimeSync) {
        const DateTime day = serverTime.Date();
        // At 23:50, 1200 more seconds lead to 00:10 of the next day, so the date is requested
        // anew. At 12:00 they lead to 12:20, and no request is made.
        serverTime = serverTime.AddSeconds(SuperGameMaster::LastTime_SpanSec());
        if (serverTime.Date() == day) co_return;
        isTimeSync = false;
        Journal::Info("[RemortSettingManager] △ サーバータイムをリロードします");
    }

    co_await getServer.Request(address, Define::SERVER_TIMEOUT_SEC);
    TakeServerReply();
    // Also replaces the earliest date that an unreadable reply leaves in serverTime.
    if (!isTimeSync) serverTime = SuperGameMaster::saveData->lastServerDateTime;
}

void ServerDate::TakeServerReply() {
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
    TakeServerTime(serverTime);
    Journal::Info("[RemortSettingManager] △ サーバータイムの取得に成功しました：{}", serverTime.Format());
}

void ServerDate::TakeServerTime(DateTime now) {
    serverTime = now;
    isTimeSync = true;
    SaveDataFormat& record = *SuperGameMaster::saveData;
    // Must come before the record takes the new date, or the two days would always be equal. A
    // date that goes back does not count as a new day.
    if (record.lastServerDateTime.Date() < serverTime.Date()) record.isServerTimeNextDay = true;
    record.lastServerDateTime = serverTime;
}

void ServerDate::PostCampaignMail() {
    SaveDataFormat& record = *SuperGameMaster::saveData;
    // Reading the mark also clears it, so a second call on the same day posts nothing.
    if (!std::exchange(record.isServerTimeNextDay, false)) return;

    auto mail = SuperGameMaster::sDataBase->get_MailEvtDB_forId(Define::Promo_LeafletMailID);
    if (!mail)
        Journal::Error("[RemoteSettingManaer] イベントメールが見つかりませんでした！！");
    else if (std::ranges::count(record.MailList, mail->id, &MailEventFormat::id) == 0)
        SuperGameMaster::CreateMailEvt(*mail);
}
