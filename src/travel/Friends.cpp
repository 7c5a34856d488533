#include "travel/Friends.h"

#include <algorithm>

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "data/master/Text.h"
#include "data/save/EventValues.h"
#include "platform/core/Journal.h"
#include "platform/device/Dice.h"

namespace Friends {
namespace {

constexpr int LatestVisit = Define::TIMESPAN_MAX / 2;

const CharacterDataFormat& FriendOf(const EventTimerFormat& event) {
    return *SuperGameMaster::sDataBase->CharaDB.Find(event.evtId);
}

// After the cooling time the friend tosses up, every half hour, whether to come.
int DrawArrival(int after) {
    int arrival = after + Define::FRIEND_VISIT_COOL;
    while (Dice::Get().Range(0, 100) >= Define::FRIEND_VISIT_RNDPER) {
        arrival += Define::FRIEND_VISIT_RNDSEC;
        if (arrival > LatestVisit) break;
    }
    return arrival;
}

int DrawStay(const CharacterDataFormat& visitor) {
    const int halfHours =
        Dice::Get().Range(Define::FRIEND_VISIT_ACTCOUNT_MIN, Define::FRIEND_VISIT_ACTCOUNT_MAX + 1);
    const bool stays = SuperGameMaster::Count_CollectionFlag(-1) >= visitor.flagValue;
    return stays ? halfHours * Define::FRIEND_VISIT_RNDSEC : 0;
}

}  // namespace

EventTimerFormat NextVisit(const EventTimerFormat& ended) {
    const CharacterDataFormat& visitor = FriendOf(ended);
    int arrival = ended.timeSpanSec, stay = 0;
    do {
        arrival = DrawArrival(arrival);
        stay = DrawStay(visitor);
    } while (arrival + stay < 1);

    // A new place, not yet fed nor announced; the meals carry over.
    const FriendVisit next{.place = Dice::Get().Range(0, static_cast<int>(visitor.rndPos.size())),
                           .meals = FriendVisit::Of(ended).meals};
    return {.id = -1,
            .timeSpanSec = arrival,
            .activeTime = stay,
            .evtType = TimerEvent::Type::Friend,
            .evtId = visitor.id,
            .evtValue = next.Values(),
            .addTime = SaveDataFormat::Never()};
}

void PostGift(const EventTimerFormat& gift) {
    const CharacterDataFormat& giver = FriendOf(gift);
    const auto [kind, amount] = FriendGift::Of(gift);
    MailEventFormat mail;
    mail.title = Text(Lang::TextDB::EventTimerManager_ActiveMath_Gift__1, giver.name);
    mail.senderCharaId = giver.id;
    mail.mailEvt = Mail::EvtId::Gift;
    switch (kind) {
        case Define::Gift::Clover: mail.CloverPoint = amount; break;
        case Define::Gift::FourClover:
            mail.itemId = Define::FourLeafCloverID;
            mail.itemStock = amount;
            break;
        case Define::Gift::Ticket: mail.ticket = amount; break;
        default: mail.title.clear();
    }

    const SaveDataFormat& record = *SuperGameMaster::saveData;
    if (std::ssize(record.MailList) >= Define::MAIL_MAX)
        Journal::Info("[EventTimerManager] 昔のメールを削除しました");
    SuperGameMaster::CreateMailEvt(mail);
    Journal::Info("[EventTimerManager] メール追加（{}） ID:{} next:{}", record.MailList.size(), mail.mailId,
                  record.MailList_nextId);
}

void LeaveLeaflet(const CharacterDataFormat& visitor) {
    if (Dice::Get().Range(0, 100) >= Define::Leaflet_Per) return;
    if (std::ranges::count(SuperGameMaster::saveData->MailList, Mail::EvtId::Leaflet,
                           &MailEventFormat::mailEvt))
        return;
    MailEventFormat leaflet{
        .title = Text(Lang::TextDB::ResultPanel_LoadMessage_Friend_LeafletTitle__1, visitor.name),
        .senderCharaId = visitor.id,
        .mailEvt = Mail::EvtId::Leaflet};
    SuperGameMaster::CreateMailEvt(leaflet);
}

}  // namespace Friends
