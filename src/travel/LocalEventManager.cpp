/*
 * Fetches a date, derives the season from it and posts the campaign mail if a season runs.
 * WaitSync fixes the order: the season and the mail both depend on serverTime, and the mail on the
 * season. The queries answer from evt as SetEvent last left it, so they do not notice a new date
 * until it runs again.
 */
#include "travel/LocalEventManager.h"

#include <algorithm>

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "platform/core/Journal.h"
#include "platform/device/Clock.h"

namespace {

constexpr int YearOfTheLongSummer = 2023;
constexpr int LastOldApiLevel = 20;

// The package table names each package's season; the snow event is winter's.
Package::Season SeasonOf(Remote::Evt event) {
    switch (event) {
        case Remote::Evt::SNOW: return Package::Season::WINTER;
        case Remote::Evt::SUMMER: return Package::Season::SUMMER;
        default: return Package::Season::NONE;
    }
}

// The bounds carry a dummy year, which is replaced here. The cap matters when GetLastEventTime
// asks for the year after the current one, as DateTime ends with 9999.
DateTime InYear(DateTime bound, int year) {
    constexpr int LastYear = 9999;
    const auto fields = bound.Split();
    return {std::min(year, LastYear), fields.month, fields.day};
}

}  // namespace

Routine LocalEventManager::WaitSync() {
    co_await Request_ServerTime();
    co_await NextFrame();
    ApplyServerDate();
}

void LocalEventManager::ApplyServerDate() {
    SetEvent();
    SetCampaignMail();
}

Routine LocalEventManager::Request_ServerTime() {
    const std::string address = GetVersion() > LastOldApiLevel ? Define::SERVER_GETTIME_URL()
                                                               : Define::SERVER_GETTIME_URL_OLDVERSION();
    co_await RequestFrom(address);
    // An earlier answer is kept even if this request fails; the device's clock serves only while
    // there is no time at all.
    if (!isTimeSync && serverTime == SaveDataFormat::Never()) serverTime = Clock::Get().Now();
}

int LocalEventManager::GetVersion() {
    const int level = SuperGameMaster::Android_CheckApiLevel();
    Journal::Info("APILevel:{}", level);
    return level;
}

void LocalEventManager::SetEvent() {
    const int year = serverTime.Split().year;
    const DateTime today = serverTime.Date();
    // Winter spans the turn of the year, so its two bounds are joined by "or": 15 January passes
    // the first test, 10 December the second. Summer lies within one year and needs both. The
    // bounds themselves count as in season.
    if (today <= InYear(GetEndWinter(), year) || today >= InYear(GetStartWinter(), year))
        evt = Remote::Evt::SNOW;
    else if (today >= InYear(GetStartSummer(), year) && today <= InYear(GetEndSummer(), year))
        evt = Remote::Evt::SUMMER;
    else
        evt = Remote::Evt::NONE;
    Journal::Info("[LocalEventManager] evt = {}", evt);
}

void LocalEventManager::SetCampaignMail() const {
    if (GetEventEnable()) PostCampaignMail();
}

int LocalEventManager::GetEventID() const {
    if (!GetEventEnable()) return -1;
    const auto& packages = SuperGameMaster::sDataBase->PackageDB.data;
    const auto package = std::ranges::find(packages, SeasonOf(evt), &PackageDataFormat::season);
    return package == packages.end() ? -1 : package->packageID;
}

bool LocalEventManager::IsListed(int id, bool had) const {
    return had || !Define::IsPackageContent(id) || GetEventEnable();
}

DateTime LocalEventManager::GetLastEventTime() const {
    if (!GetEventEnable()) return {};
    const int year = serverTime.Split().year;
    if (evt == Remote::Evt::SUMMER) return InYear(GetEndSummer(), year);
    const DateTime thisYears = InYear(GetEndWinter(), year);
    // In December the season ends next year: 10 December 2024 gives 28 February 2025, and so does
    // 10 January 2025.
    return serverTime.Date() <= thisYears ? thisYears : InYear(GetEndWinter(), year + 1);
}

DateTime LocalEventManager::GetEndSummer() const {
    return serverTime.Split().year == YearOfTheLongSummer ? DateTime(1, 9, 30) : DateTime(1, 8, 31);
}
