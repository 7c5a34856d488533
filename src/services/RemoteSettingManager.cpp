/*
 * Keeps two sides of the settings: the values as the service last gave them, and the ids, days and
 * active lists worked out from them. An update from the service rewrites only the first side, so
 * the active promotions and event stay as they are until ConvertSyncData runs. WaitSync asks for
 * the server's date before it converts, because both are chosen by comparing their days with
 * serverTime. The conversion ends by writing to the save data.
 */
#include "services/RemoteSettingManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/SuperGameMaster.h"
#include "data/master/ScriptableDataBase.h"
#include "platform/core/Journal.h"
#include "platform/providers/RemoteSettings.h"

namespace {

constexpr int PromoSlots = 3, EventSlots = 5;
// Stands in for a key that the service lacks. Convert knows this text and takes it as no date
// without a warning.
constexpr char NoDate[] = "-";

}  // namespace

void RemoteSettingManager::Dates::Read(std::string_view key, int slots) {
    raw.clear();
    for (int slot = 0; slot < slots; ++slot)
        raw.push_back(RemoteSettings::Get().GetString(fmt::format("{}_{}", key, slot), NoDate));
}

// Adds one day for each text, even an unreadable one, so days[n] belongs to raw[n] and days.size()
// is the slot number in the warning.
void RemoteSettingManager::Dates::Convert(std::string_view field) {
    days.clear();
    for (const std::string& text : raw) {
        const auto date = text == NoDate ? DateTime() : DateTime::Parse(text);
        if (!date)
            Journal::Warning("[RemortSetting] 日付の入力書式にエラーがあります：{}_{} = {}/ e = not a date",
                             field, days.size(), text);
        // The time of day is dropped, since IsOn compares whole days.
        days.push_back(date.value_or(DateTime()).Date());
    }
}

void RemoteSettingManager::OnCreate() {
    RemoteSettings::Get().onBeforeFetch.Add(
        *this, [] { Journal::Warning("[RemortSettingManager] RemortSetting 情報取得開始"); });
}

void RemoteSettingManager::OnStart() {
    RemoteSettings::Get().onUpdated.Add(*this, [this] { HandleRemoteUpdate(); });
    RemoteSettings::Get().onCompleted.Add(
        *this, std::bind_front(&RemoteSettingManager::RemoteSettingsUpdateCompleted, this));
    // Fills the raw values at once, so a conversion does not depend on an update having come
    // first.
    Set_RemoteData();
}

void RemoteSettingManager::Set_RemoteData() {
    promo_id.clear();
    for (int slot = 0; slot < PromoSlots; ++slot)
        promo_id.push_back(RemoteSettings::Get().GetInt(fmt::format("PROMO_ID_{}", slot)));
    promo_start.Read("PROMO_START", PromoSlots);
    promo_end.Read("PROMO_END", PromoSlots);
    evt_code = RemoteSettings::Get().GetString("EVT_CODE");
    evt_start.Read("EVT_START", EventSlots);
    evt_end.Read("EVT_END", EventSlots);
}

void RemoteSettingManager::HandleRemoteUpdate() {
    Set_RemoteData();
    Journal::Warning(
        "[RemortSettingManager] RemortSetting 更新：PROMO_ID [{}] / PROMO_START [{}] / PROMO_END [{}]"
        "   EVT_CODE：{}  / EVT_START [{}] / EVT_END   [{}]",
        fmt::join(promo_id, "]["), fmt::join(promo_start.raw, "]["), fmt::join(promo_end.raw, "]["), evt_code,
        fmt::join(evt_start.raw, "]["), fmt::join(evt_end.raw, "]["));
}

void RemoteSettingManager::RemoteSettingsUpdateCompleted(bool wasUpdatedFromServer, bool settingsChanged,
                                                         int serverRespons) {
    Journal::Warning("[RemortSettingManager] RemortSetting 情報取得完了：同期 = {} / 変更：{} / HTTP：{}",
                     wasUpdatedFromServer ? "True" : "False", settingsChanged ? "True" : "False",
                     serverRespons);
    isSyncOK = wasUpdatedFromServer;
}

Routine RemoteSettingManager::WaitSync() {
    co_await Request_ServerTime();
    co_await NextFrame();
    ConvertSyncData();
    co_await NextFrame();
}

void RemoteSettingManager::ConvertSyncData() {
    // The ids are copied in the same pass that converts their days, so a slot means the same
    // promotion in both lists.
    promo_ids = promo_id;
    promo_start.Convert("promo_start");
    promo_end.Convert("promo_end");
    evt_start.Convert("evt_start");
    evt_end.Convert("evt_end");
    FindActiveEvent();
    FindActivePromotions();

    if (Get_Promo_Enable()) PostCampaignMail();
    // With a time error the active promotions are still worked out, but they are neither saved nor
    // unlocked.
    if (SuperGameMaster::timeError) return;
    SuperGameMaster::Save_lastActPromo(*promo_activeIds);
    std::vector<int>& owned = SuperGameMaster::saveData->pkgList;
    for (const int id : *promo_activeIds)
        if (std::ranges::count(owned, id) == 0) owned.push_back(id);
}

// Both ends count: a term from the 10th to the 12th is on for three days. No end date means off,
// while no start date, being the earliest date, means already begun.
bool RemoteSettingManager::IsOn(const Dates& start, const Dates& end, std::size_t slot) const {
    const DateTime today = serverTime.Date();
    return end.days[slot] != DateTime() && start.days[slot] <= today && today <= end.days[slot];
}

void RemoteSettingManager::FindActiveEvent() {
    evt = evt_code == "SNOW"     ? Remote::Evt::SNOW
          : evt_code == "SUMMER" ? Remote::Evt::SUMMER
                                 : Remote::Evt::NONE;
    activeEvt = Remote::Evt::NONE;
    // The slots are terms of one and the same event, so one open slot is enough. With an unknown
    // code evt is NONE, and an open slot changes nothing.
    for (std::size_t slot = 0; slot < evt_start.days.size(); ++slot)
        if (IsOn(evt_start, evt_end, slot)) activeEvt = evt;
}

void RemoteSettingManager::FindActivePromotions() {
    const auto packages = SuperGameMaster::sDataBase->getList_PackageDB_packageIds();
    // From here on the list exists even if it stays empty, which Get_Promo_Enable tells apart from
    // no conversion yet.
    promo_activeIds.emplace();
    for (std::size_t slot = 0; slot < promo_ids.size(); ++slot)
        if (std::ranges::count(packages, promo_ids[slot]) > 0 && IsOn(promo_start, promo_end, slot))
            promo_activeIds->push_back(promo_ids[slot]);
}

bool RemoteSettingManager::Get_Promo_Enable() const {
    if (!promo_activeIds) Journal::Warning("[RemortSettingManager] promo_activeIds が null です");
    return promo_activeIds && !promo_activeIds->empty();
}

DateTime RemoteSettingManager::Get_PromoTerm_End_promoId(int promoId) const {
    // With ids 5, 8 and 9, id 8 gives index 1. An unknown id gives index 3, one past the last day,
    // and at() throws.
    return promo_end.days.at(std::ranges::find(promo_ids, promoId) - promo_ids.begin());
}
