// The fields of each stored record, by name and in the order of the save file. These lists are the file
// format: the writer, the reader and the reader of old saves all walk them.
//
//     ForEachField(record, [](const RecordField& field, auto& value) { ... });
#pragma once

#include <concepts>
#include <limits>
#include <string_view>

#include "data/master/Define.h"
#include "data/save/SaveDataFormat.h"

// What a visitor gets along with each member. The binary codec goes by the room and the version;
// the reader of old saves goes by the name alone.
struct RecordField {
    // No finite version reaches infinity, so the codec neither writes nor reads such a field.
    static constexpr float NotInSaveFile = std::numeric_limits<float>::infinity();

    // Also the key by which the reader of old saves finds the member in the object stream. A
    // changed spelling raises no error there: the lookup gives Null and the field keeps its
    // default.
    std::string_view name;
    // The fixed room it takes: bytes for a text, slots for a list. 0 where the value decides.
    int room = 0;
    // The first version whose files have it.
    float since = -std::numeric_limits<float>::infinity();
};

// Lets one list serve both ways: the writer passes a const record and its visitor sees const
// members, while a reader passes a mutable one and can assign to them.
template <class T, class Record>
concept MaybeConst = std::same_as<const T, const Record>;

// Tells a record from a plain value by its static UseByte(), which ElementSize takes as the size
// of one list element.
template <class T>
concept StoredRecord = requires {
    T::UseByte();
};

// This record has no version, and a `since` here would be ignored. A field added, removed or moved
// changes the layout for saves of every version, and UseByte() has to agree with the list.
void ForEachField(MaybeConst<CloverDataFormat> auto& r, auto&& visit) {
    visit({"x"}, r.x);
    visit({"y"}, r.y);
    visit({"element"}, r.element);
    visit({"spriteNum"}, r.spriteNum);
    visit({"point"}, r.point);
    visit({"lastHarvest"}, r.lastHarvest);
    visit({"timeSpanSec"}, r.timeSpanSec);
    visit({"newFlag"}, r.newFlag);
}

void ForEachField(MaybeConst<ItemListFormat> auto& r, auto&& visit) {
    visit({"id"}, r.id);
    visit({"stock"}, r.stock);
}

void ForEachField(MaybeConst<GoalListFormat> auto& r, auto&& visit) {
    visit({"id"}, r.id);
    visit({"cnt"}, r.cnt);
}

void ForEachField(MaybeConst<PayDataFormat> auto& r, auto&& visit) {
    visit({"uid"}, r.uid);
    visit({"recceptId", Define::STR_NORMAL}, r.recceptId);
    visit({"itemId"}, r.itemId);
}

void ForEachField(MaybeConst<EventTimerFormat> auto& r, auto&& visit) {
    visit({"id"}, r.id);
    visit({"timeSpanSec"}, r.timeSpanSec);
    visit({"activeTime"}, r.activeTime);
    visit({"evtType"}, r.evtType);
    visit({"evtId"}, r.evtId);
    // The fixed number of slots keeps timers the same size whatever this list holds, as a single
    // UseByte() for the type requires. A longer list makes the writer throw.
    visit({"evtValue", Define::EVT_TIMER_FORMAT_EVTVAL}, r.evtValue);
    visit({"addTime"}, r.addTime);
    visit({"trigger"}, r.trigger);
}

void ForEachField(MaybeConst<MailEventFormat> auto& r, auto&& visit) {
    visit({"title", Define::STR_NORMAL}, r.title);
    visit({"message", Define::STR_NORMAL}, r.message);
    visit({"id"}, r.id);
    visit({"senderCharaId"}, r.senderCharaId);
    visit({"mailEvt"}, r.mailEvt);
    visit({"CloverPoint"}, r.CloverPoint);
    visit({"ticket"}, r.ticket);
    visit({"itemId"}, r.itemId);
    visit({"itemStock"}, r.itemStock);
    visit({"mailId"}, r.mailId);
    visit({"date"}, r.date);
    visit({"opened"}, r.opened);
    visit({"protect"}, r.protect);
}

void ForEachField(MaybeConst<SaveDataFormat> auto& r, auto&& visit) {
    visit({"version"}, r.version);
    visit({"supportID"}, r.supportID);
    visit({"reservedFlags"}, r.reservedFlags);
    visit({"CloverPoint"}, r.CloverPoint);
    visit({"ticket"}, r.ticket);
    // A list without a room is stored as its count and then just that many elements, so the places
    // of all later fields vary with the content.
    visit({"CloverList"}, r.CloverList);
    visit({"lastDateTime"}, r.lastDateTime);
    visit({"MailList_nextId"}, r.MailList_nextId);
    visit({"MailList"}, r.MailList);
    visit({"ItemList"}, r.ItemList);
    visit({"bagList"}, r.bagList);
    visit({"deskList"}, r.deskList);
    visit({"bagList_virtual"}, r.bagList_virtual);
    visit({"deskList_virtual"}, r.deskList_virtual);
    visit({"collectFlags"}, r.collectFlags);
    visit({"collectFailedCnt"}, r.collectFailedCnt);
    visit({"specialtyFlags"}, r.specialtyFlags);
    visit({"evtList_timer"}, r.evtList_timer);
    visit({"evtList_active"}, r.evtList_active);
    visit({"tutorialStep"}, r.tutorialStep);
    visit({"firstFlag"}, r.firstFlag);
    visit({"frogName", Define::STR_SHORT}, r.frogName);
    visit({"frogAchieveId"}, r.frogAchieveId);
    visit({"achieveFlags"}, r.achieveFlags);
    visit({"frogMotion"}, r.frogMotion);
    visit({"home"}, r.home);
    visit({"drift"}, r.drift);
    visit({"restTime"}, r.restTime);
    visit({"lastTravelTime"}, r.lastTravelTime);
    visit({"standby"}, r.standby);
    visit({"standbyWait"}, r.standbyWait);
    visit({"bgmVolume"}, r.bgmVolume);
    visit({"seVolume"}, r.seVolume);
    visit({"NoticeFlag"}, r.NoticeFlag);
    visit({"gameFlags"}, r.gameFlags);
    visit({"tmpRaffleResult"}, r.tmpRaffleResult);
    visit({"version_start"}, r.version_start);

    // From here on the order follows `since`. A file of version 1.06 ends after payData: coupon
    // and the rest want at least 1.2 and are passed over. A new field goes behind the last stored
    // one with a later version, or existing files would be read out of step.
    visit({.name = "iapCallBackCnt", .since = 1.05f}, r.iapCallBackCnt);
    visit({.name = "applicationData", .since = 1.06f}, r.applicationData);
    visit({.name = "applicationItemId", .since = 1.06f}, r.applicationItemId);
    visit({.name = "payData", .since = 1.06f}, r.payData);
    visit({.name = "coupon", .since = 1.2f}, r.coupon);
    visit({.name = "lastActPromo", .since = 1.2f}, r.lastActPromo);
    visit({.name = "pkgList", .since = 1.2f}, r.pkgList);
    visit({.name = "pkg_CollectFlags_Id", .since = 1.2f}, r.pkg_CollectFlags_Id);
    visit({.name = "pkg_SpecialtyFlags_Id", .since = 1.2f}, r.pkg_SpecialtyFlags_Id);
    visit({.name = "requestCount", .since = 1.2f}, r.requestCount);
    visit({.name = "requestId", .since = 1.2f}, r.requestId);
    visit({.name = "requestTimer", .since = 1.2f}, r.requestTimer);
    visit({.name = "requestAutoPlay", .since = 1.2f}, r.requestAutoPlay);
    // Versions compare as plain numbers, so 1.21 lies between 1.2 and 1.4.
    visit({.name = "addAlbumPage", .since = 1.21f}, r.addAlbumPage);
    visit({.name = "pkg_AchieveFlags_Id", .since = 1.4f}, r.pkg_AchieveFlags_Id);
    visit({.name = "langId", .since = 1.4f}, r.langId);
    visit({.name = "goalList", .since = 1.4f}, r.goalList);
    visit({.name = "pkg_GoalList", .since = 1.4f}, r.pkg_GoalList);
    visit({.name = "lastServerDateTime", .since = 1.5f}, r.lastServerDateTime);
    visit({.name = "isServerTimeNextDay", .since = 1.61f}, r.isServerTimeNextDay);
    visit({.name = "lastMonthlyCloverBuyDate", .since = 1.83f}, r.lastMonthlyCloverBuyDate);
    visit({.name = "lastAdTextureURL", .room = Define::STR_SHORT, .since = 1.89f}, r.lastAdTextureURL);

    // The codec passes over these last four, but RecordBuilder does not look at `since` and fills
    // them from an old save, which has its pictures inside it.
    visit({.name = "albumPicture", .since = RecordField::NotInSaveFile}, r.albumPicture);
    visit({.name = "albumPictureDate", .since = RecordField::NotInSaveFile}, r.albumPictureDate);
    visit({.name = "tmpPictureId", .since = RecordField::NotInSaveFile}, r.tmpPictureId);
    visit({.name = "tmpPicture", .since = RecordField::NotInSaveFile}, r.tmpPicture);
}
