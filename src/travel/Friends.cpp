/*
 * Turns a friend's timed events into their consequences: the next visit, a thank-you gift, a
 * leaflet. A visit's state travels in the event's evtValue, which FriendVisit unpacks and packs
 * again. Since the event queries hand out copies, each change is written back by the event's id.
 * SeedVisits starts the chain for a friend without an event, and NextVisit continues it from the
 * visit that ended.
 */
#include "travel/Friends.h"

#include <algorithm>

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "data/master/Text.h"
#include "data/save/EventValues.h"
#include "platform/core/Journal.h"
#include "platform/device/Dice.h"
#include "travel/EventTimerManager.h"
#include "travel/ReturnGift.h"

namespace Friends {
namespace {

using TimerEvent::Type;

// Bounds the draw in DrawArrival, so that a run of unlucky rolls cannot push the span towards
// overflow.
constexpr int LatestVisit = Define::TIMESPAN_MAX / 2;
const DateTime Undated(1970, 1, 1);

const CharacterDataBase& Characters() {
    return SuperGameMaster::sDataBase->CharaDB;
}

// The lookup is dereferenced unchecked, so the event's evtId must be in the character table.
const CharacterDataFormat& FriendOf(const EventTimerFormat& event) {
    return *Characters().Find(event.evtId);
}

// Looks at both lists, because a friend's event may be waiting or already started.
bool HasEvent(int charaId) {
    for (const auto& events : {EventTimerManager::get_ActEvtList_forType(Type::Friend),
                               EventTimerManager::get_TimerEvtList_forType(Type::Friend)})
        if (std::ranges::count(events, charaId, &EventTimerFormat::evtId) > 0) return true;
    return false;
}

// After the cooling time the friend tosses up, every half hour, whether to come.
int DrawArrival(int after) {
    int arrival = after + Define::FRIEND_VISIT_COOL;
    // Rolls run from 0 to 99. Were FRIEND_VISIT_RNDPER 30, a roll of 0 to 29 would end the loop,
    // and a higher one would cost another step.
    while (Dice::Get().Range(0, 100) >= Define::FRIEND_VISIT_RNDPER) {
        arrival += Define::FRIEND_VISIT_RNDSEC;
        // Tested after the step is added, so the result can lie above LatestVisit.
        if (arrival > LatestVisit) break;
    }
    return arrival;
}

int DrawStay(const CharacterDataFormat& visitor) {
    // The upper bound of Range is exclusive; the added 1 lets the longest stay be drawn.
    const int halfHours =
        Dice::Get().Range(Define::FRIEND_VISIT_ACTCOUNT_MIN, Define::FRIEND_VISIT_ACTCOUNT_MAX + 1);
    // With too small a collection the friend still gets an arrival, but a stay of 0.
    const bool stays = SuperGameMaster::Count_CollectionFlag(-1) >= visitor.flagValue;
    return stays ? halfHours * Define::FRIEND_VISIT_RNDSEC : 0;
}

// A visit that the player sees may leave a leaflet in the mailbox, which holds one at most.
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

}  // namespace

// The ended visit's span may lie far in the past after a long absence, so visits are drawn one
// after another until one ends in the future.
EventTimerFormat NextVisit(const EventTimerFormat& ended) {
    const CharacterDataFormat& visitor = FriendOf(ended);
    int arrival = ended.timeSpanSec, stay = 0;
    // With an arrival of -9000 and a stay of 3600 the sum is -5400, so that visit was missed and
    // the next is drawn from -9000, the arrival and not the end. An arrival of -1000 with the same
    // stay gives 2600: the visit is kept, already under way.
    do {
        arrival = DrawArrival(arrival);
        stay = DrawStay(visitor);
    } while (arrival + stay < 1);

    // A new place, not yet fed nor announced; the meals carry over.
    const FriendVisit next{.place = Dice::Get().Range(0, static_cast<int>(visitor.rndPos.size())),
                           .meals = FriendVisit::Of(ended).meals};
    // The -1 is a placeholder, as the list that the event enters assigns the id.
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
    // Each kind fills its own fields of the mail. An unknown kind has its title emptied, yet is
    // posted all the same.
    switch (kind) {
        case Define::Gift::Clover: mail.CloverPoint = amount; break;
        case Define::Gift::FourClover:
            mail.itemId = Define::FourLeafCloverID;
            mail.itemStock = amount;
            break;
        case Define::Gift::Ticket: mail.ticket = amount; break;
        default: mail.title.clear();
    }

    // A reference, so the last log line shows the list's size and next id as they are after the
    // mail has been created.
    const SaveDataFormat& record = *SuperGameMaster::saveData;
    if (std::ssize(record.MailList) >= Define::MAIL_MAX)
        Journal::Info("[EventTimerManager] 昔のメールを削除しました");
    SuperGameMaster::CreateMailEvt(mail);
    Journal::Info("[EventTimerManager] メール追加（{}） ID:{} next:{}", record.MailList.size(), mail.mailId,
                  record.MailList_nextId);
}

// A seed falls due at the next load, where the friend's real visits are scheduled from it.
void SeedVisits() {
    for (const CharacterDataFormat& row : Characters().data) {
        // Makes repeated calls harmless: a friend already in either list gets no second chain of
        // visits.
        if (HasEvent(row.id)) continue;
        Journal::Info("makeId = {} / maxId{} // listCnt{} / DBCount = {}", row.id,
                      Characters().data.back().id,
                      std::ranges::count_if(Characters().data, HasEvent, &CharacterDataFormat::id),
                      Characters().Count());
        EventTimerManager::TimerAdd({.id = -1,
                                     .timeSpanSec = 1,
                                     .evtType = Type::Friend,
                                     .evtId = row.id,
                                     .evtValue = FriendVisit().Values(),
                                     .addTime = Undated});
        Journal::Info(
            "[CharaTable] キャラID（{}）に対する Timer / Active のイベントが存在しなかったため、"
            "Timer イベントを生成しました。",
            row.id);
    }
}

void Serve(const EventTimerFormat& visit, const ItemDataFormat& meal) {
    const CharacterDataFormat& guest = FriendOf(visit);
    // The gift is drawn from the visit as it was before this meal is recorded in it.
    const ReturnGift gift = ReturnGift::Draw(guest, meal, visit);
    FriendVisit fed = FriendVisit::Of(visit);
    fed.Feed(meal.id);
    // Changes the event in the record; the caller's visit still holds the old values.
    EventTimerManager::set_ActEvt_forId(visit.id, fed.Values());
    // The gift falls due when the visit ends.
    EventTimerManager::TimerAdd({.id = -1,
                                 .timeSpanSec = visit.timeSpanSec,
                                 .activeTime = -1,
                                 .evtType = Type::Gift,
                                 .evtId = guest.id,
                                 .evtValue = gift.Values(),
                                 .addTime = Undated,
                                 .trigger = true});
    SuperGameMaster::UseItem(meal.id, 1);
}

// The table lookup also shields AnnounceArrival, which reads the friend's row without a check.
bool IsNews(const EventTimerFormat& visit) {
    return FriendVisit::Of(visit).announced == 0 && Characters().Find(visit.evtId);
}

// Does not test the flag itself. Ask IsNews first, or a visit already announced gets another
// chance at a leaflet.
void AnnounceArrival(const EventTimerFormat& visit) {
    FriendVisit seen = FriendVisit::Of(visit);
    seen.announced = 1;
    EventTimerManager::set_ActEvt_forId(visit.id, seen.Values());
    LeaveLeaflet(FriendOf(visit));
}

}  // namespace Friends
