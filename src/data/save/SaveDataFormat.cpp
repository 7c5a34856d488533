/*
 * Resets, repairs and upgrades the save record in memory, and turns it into bytes and back through
 * ConvertBinary. A loaded record goes through Import, then versionFix, then DataDiffCheck. The
 * order matters: the repairs in Import test the file's own version number, which versionFix
 * overwrites.
 */
#include "data/save/SaveDataFormat.h"

#include <algorithm>

#include "data/master/Define.h"
#include "data/save/RecordCodec.h"
#include "platform/core/Journal.h"
#include "platform/device/Dice.h"

namespace {

constexpr int ReservedFlagCount = 10;
constexpr int SupportIdLimit = 1'000'000'000;

template <class T>
void FixSize(std::vector<T>& list, int length, T pad, std::string_view label) {
    if (std::ssize(list) == length) return;
    // Entries that remain keep their index, which is their id or slot; a cut drops those at the
    // end.
    list.resize(length, pad);
    Journal::Info("[saveDataFormat] セーブデータのサイズが修正されました：[{}{}] ", label, length);
}

bool HasEvent(const SaveDataFormat& record, TimerEvent::Type type) {
    return std::ranges::count(record.evtList_timer, type, &EventTimerFormat::evtType) > 0 ||
           std::ranges::count(record.evtList_active, type, &EventTimerFormat::evtType) > 0;
}

// Before version 1.2 a trip could be under way without its departure event.
void RecreateDeparture(SaveDataFormat& record) {
    // A BackHome event in either list with no GoTravel in either marks a trip that lacks its
    // departure.
    if (HasEvent(record, TimerEvent::Type::GoTravel) || !HasEvent(record, TimerEvent::Type::BackHome)) return;

    std::vector<EventTimerFormat>& active = record.evtList_active;
    // The id counts up from its default until no active event has it.
    EventTimerFormat departure{.timeSpanSec = 1800,
                               .evtType = TimerEvent::Type::GoTravel,
                               .evtValue = {0},
                               .addTime = record.lastDateTime};
    while (std::ranges::count(active, departure.id, &EventTimerFormat::id) > 0) ++departure.id;
    active.push_back(departure);
    // The list is kept by ascending time span. The sort is stable, so the new departure comes
    // after events that also have 1800 seconds.
    std::ranges::stable_sort(active, {}, &EventTimerFormat::timeSpanSec);
    Journal::Info(
        "[SaveDataFormat] v1.2.0 の出発イベント再生成が行なわれました： id = {} / timeSpan = {} || evtType = "
        "{} / evtId = {}",
        departure.id, departure.timeSpanSec, departure.evtType, departure.evtId);
}

void LogImported(const SaveDataFormat& record) {
    // DataDiffCheck has not run yet, so the list may have any length.
    for (std::size_t i = 0; i < record.collectFailedCnt.size(); ++i)
        if (record.collectFailedCnt[i] != 0)
            Journal::Warning("collectFailedCnt[{}] {}", i, record.collectFailedCnt[i]);
    for (const PayDataFormat& pay : record.payData)
        Journal::Info("*** load pay data:{0}, {1}, {2}", pay.uid, pay.recceptId, pay.itemId);
}

}  // namespace

// Copies everything first, so a newly added field needs no line here; only a new picture list has
// to be cleared below.
SaveDataFormat::SaveDataFormat(const SaveDataFormat& ori, bool copyPicture) : SaveDataFormat(ori) {
    if (copyPicture) return;
    albumPicture.clear();
    albumPictureDate.clear();
    tmpPictureId.clear();
    tmpPicture.clear();
}

void SaveDataFormat::initialize() {
    *this = {};
    version = version_start = Define::VERSION();
}

void SaveDataFormat::versionFix() {
    Journal::Info("[SaveDataFormat] version：{}", version);
    const float running = Define::VERSION();
    if (version >= running) return;
    // This must precede the raise of version below, after which a 1.0 record can no longer be told
    // apart.
    if (version == 1.0f) version_start = 1.0f;
    Journal::Info("[SaveDataFormat] バージョンが更新されました：{}->{} (start：{})", version, running,
                  version_start);
    version = running;
}

void SaveDataFormat::DataDiffCheck() {
    // -1 marks an empty slot, as 0 could be an item id.
    FixSize(bagList, Define::BAGITEMS, -1, "bag:");
    FixSize(deskList, Define::DESKITEMS, -1, "desk: ");
    FixSize(collectFlags, Define::COLLECT_MAX, false, "collectFlags:");
    FixSize(collectFailedCnt, Define::COLLECT_MAX, 0, "collectFailedCnt:");
    FixSize(specialtyFlags, Define::SPECIALTY_MAX, false, "specialtyFlags:");
    FixSize(achieveFlags, Define::ACHIEVE_MAX, false, "achieveFlags:");
    FixSize(gameFlags, static_cast<int>(Flag::Type::_TypeMax), 0, "gameFlags:");
    FixSize(firstFlag, static_cast<int>(Tutorial::Flag::_FlagMax), false, "firstFlag:");
    reservedFlags.resize(ReservedFlagCount);
}

Bytes SaveDataFormat::ConvertBinary_Main() const {
    return ConvertBinary(*this);
}

std::size_t SaveDataFormat::ConvertBinary_Main(ByteView sByte) {
    return ConvertBinary(*this, sByte);
}

Bytes SaveDataFormat::Export() const {
    return ConvertBinary_Main();
}

std::size_t SaveDataFormat::Import(ByteView bytes) {
    const std::size_t used = ConvertBinary_Main(bytes);
    LogImported(*this);
    // A 1.0 record gets both repairs, a 1.1 record only the second, a 1.2 record neither. The new
    // id is random, so importing the same old bytes again gives another one.
    if (version < 1.05f) supportID = Dice::Get().Range(0, SupportIdLimit);
    if (version < 1.2f) RecreateDeparture(*this);
    return used;
}
