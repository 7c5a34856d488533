/*
 * Keeps two lists of events in the save data: timers that have yet to start, and active events
 * that are running or waiting for a trigger. Proc moves time forward by a number of seconds: it
 * counts both lists down, copies due timers to the active list, lets ActiveMath act on active
 * events, and then removes started timers and expired events. In the timer list timeSpanSec is the
 * time until the start; in the active list it is the time left, and a negative value there marks
 * an event for removal. The remaining methods look up, change or delete events by id or type.
 */
#include "travel/EventTimerManager.h"

#include <algorithm>

#include "data/Saturating.h"
#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "data/save/EventValues.h"
#include "data/save/SaveManager.h"
#include "platform/core/Journal.h"
#include "travel/Friends.h"
#include "travel/Trips.h"

namespace {

using Events = EventTimerManager::Events;
using TimerEvent::Type;

Events& Timers() {
    return SuperGameMaster::saveData->evtList_timer;
}

Events& Actives() {
    return SuperGameMaster::saveData->evtList_active;
}

// NONE stands for every type, so Proc with NONE advances all events.
bool Concerns(Type wanted, const EventTimerFormat& event) {
    return wanted == Type::NONE || event.evtType == wanted;
}

template <class Test>
int IndexWhere(const Events& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

int IndexOf(const Events& list, int id) {
    return IndexWhere(list, [id](const auto& event) { return event.id == id; });
}

int IndexOf(const Events& list, Type type) {
    return IndexWhere(list, [type](const auto& event) { return event.evtType == type; });
}

// Works on its own copy of the list, so filtering leaves the saved one alone.
Events OfType(Events list, Type type) {
    std::erase_if(list, [type](const auto& event) { return event.evtType != type; });
    return list;
}

// Gives the event the lowest id that is free in this list, whatever id it came with: beside 0, 1
// and 3 it becomes 2. Ids are therefore unique within one list only, and the same number may stand
// in both. The list is then sorted by time, with equal times in order of arrival. Indexes and
// references into the list do not survive this call.
void Insert(Events& list, std::string_view listName, EventTimerFormat event) {
    event.id = 0;
    while (IndexOf(list, event.id) != -1) ++event.id;
    Journal::Info(
        "[EventTimerManager] {} イベントを追加： id = {} / timeSpan = {} || evtType = {} / evtId = {}",
        listName, event.id, event.timeSpanSec, event.evtType, event.evtId);
    list.push_back(std::move(event));
    std::ranges::stable_sort(list, {}, &EventTimerFormat::timeSpanSec);
}

void CountDown(EventTimerFormat& event, int seconds) {
    // Widened to 64 bits before the sign is turned, since the lowest int has no positive
    // counterpart.
    event.timeSpanSec = SaturatingAdd(event.timeSpanSec, -std::int64_t{seconds});
}

bool SetValues(Events& list, int id, std::vector<int> values) {
    const int index = IndexOf(list, id);
    if (index == -1) {
        Journal::Info("[EventTimerManager] イベント値の変更に失敗しました！：ID = {}", id);
        return false;
    }
    list[index].evtValue = std::move(values);
    Journal::Info("[EventTimerManager] イベント値を変更しました：ID = {} / index = {}", id, index);
    return true;
}

void DeleteType(Events& list, std::string_view listName, Type type) {
    const auto before = list.size();
    if (std::erase_if(list, [type](const auto& event) { return event.evtType == type; }))
        Journal::Info("[EventTimerManager] {} イベントを削除しました： {} / {} > {}", listName, type, before,
                      list.size());
}

// A save can outlive the table rows that its events name.
bool CanBeHandled(const EventTimerFormat& event) {
    const ScriptableDataBase& db = *SuperGameMaster::sDataBase;
    const auto values = event.evtValue.size();
    switch (event.evtType) {
        case Type::BackHome: return values >= Homecoming::MinValues;
        // The number of values is tested as well as the row, because either may be missing in an
        // old save.
        case Type::Picture: return values >= PostcardMoment::MinValues && db.PictureDB.Find(event.evtId);
        case Type::Friend: return values >= FriendVisit::MinValues && db.CharaDB.Find(event.evtId);
        case Type::Gift: return values >= FriendGift::MinValues && db.CharaDB.Find(event.evtId);
        default: return true;
    }
}

// A postcard that has been composed needs its row no more. `composed` holds the ids of such events.
void DropUnusable(Events& list, const std::vector<int>& composed = {}) {
    std::erase_if(list, [&composed](const EventTimerFormat& event) {
        if (CanBeHandled(event)) return false;
        if (event.evtType == Type::Picture && std::ranges::count(composed, event.id) > 0) return false;
        Journal::Warning(
            "[EventTimerManager] Dropped an unusable event: evtType = {} / evtId = {} / {} values",
            event.evtType, event.evtId, event.evtValue.size());
        return true;
    });
}

}  // namespace

void EventTimerManager::TimerAdd(EventTimerFormat addEvt) {
    // A time of exactly 0 still goes to the timer list and starts at the next Proc that concerns
    // its type.
    if (addEvt.timeSpanSec < 0) {
        if (!Define::SHORT_DEBUGLOG)
            Journal::Info(
                "[EventTimerManager] evt.timeSpanSec が負数であったため、Timer イベントは Active "
                "として追加します");
        ActiveAdd(std::move(addEvt));
        return;
    }
    addEvt.addTime = SuperGameMaster::Get_LoadDeviceTime().AddSeconds(addEvt.timeSpanSec);
    Insert(Timers(), "Timer", std::move(addEvt));
}

void EventTimerManager::ActiveAdd(EventTimerFormat addEvt) {
    // Taken before timeSpanSec is changed below, so it is the moment at which the event fell due:
    // an event 30 seconds overdue gets a time 30 seconds back.
    addEvt.addTime = SuperGameMaster::Get_LoadDeviceTime().AddSeconds(addEvt.timeSpanSec);
    // A triggered event waits without a countdown. For others the overdue time is taken off the
    // duration: at -30 with an activeTime of 3600, 3570 seconds are left. With an activeTime of 20
    // the result is -10, so the event is already over, but ActiveMath still sees it before Proc
    // removes it.
    if (addEvt.trigger)
        addEvt.timeSpanSec = Waiting;
    else if (addEvt.timeSpanSec <= 0)
        addEvt.timeSpanSec = SaturatingAdd(addEvt.timeSpanSec, addEvt.activeTime);
    Insert(Actives(), "Active", std::move(addEvt));
}

void EventTimerManager::Proc(int addTimer, Type proc_evtType) {
    if (!Define::SHORT_DEBUGLOG)
        Journal::Info("[EventTimerManager] イベントProc（{} / add = {}）： Timer = {} / actEvtCnt = {}",
                      proc_evtType, addTimer, count_TimerEvt(), count_ActEvt());
    // Comes first, so that ActiveMath is not handed friend or gift events whose row or values are
    // missing.
    DropUnusable(Timers());
    DropUnusable(Actives(), SuperGameMaster::saveMgr->tmpPictureId());

    // Running events are counted down before due timers join them. A timer that starts below has
    // already had these seconds taken off, and would lose them twice if this loop came later.
    for (auto& event : Actives())
        if (Concerns(proc_evtType, event) && !event.trigger) CountDown(event, addTimer);

    // Remembered by id, because ActiveMath may schedule a visit for this very second, which has not started.
    std::vector<int> started;
    for (auto& event : Timers()) {
        if (!Concerns(proc_evtType, event)) continue;
        CountDown(event, addTimer);
        if (event.timeSpanSec > 0) continue;
        // Hands over a copy and changes only the active list, so the loop over the timers stays
        // valid. The original is erased further down.
        ActiveAdd(event);
        started.push_back(event.id);
    }

    // Runs before expired events are erased, so a visit that began and ended within these seconds
    // still leads to the next one.
    ActiveMath(proc_evtType);

    const int timers = count_TimerEvt(), actives = count_ActEvt();
    // Started timers have stayed in the list until now, so a visit added by ActiveMath could not
    // be given one of their ids and is not erased with them.
    if (std::erase_if(Timers(), [&](const auto& event) { return std::ranges::count(started, event.id) > 0; }))
        Journal::Info("[EventTimerManager] Timer イベントが削除されました： {} > {}", timers,
                      count_TimerEvt());
    // Only values below 0 go. An event with exactly 0 seconds left stays until a later call.
    if (std::erase_if(Actives(), [&](const auto& event) {
            return Concerns(proc_evtType, event) && event.timeSpanSec < 0;
        }))
        Journal::Info("[EventTimerManager] Active イベントが削除されました：{} > {}", actives,
                      count_ActEvt());
}

void EventTimerManager::ActiveMath(Type proc_evtType) {
    // Gathered first and added after the loop, because TimerAdd can pass an overdue visit to the
    // active list, and inserting there would invalidate the loop.
    Events nextVisits;
    for (auto& event : Actives()) {
        if (!Concerns(proc_evtType, event)) continue;
        switch (event.evtType) {
            case Type::GoTravel:
                // The player never saw this departure, or the result screen would have taken it.
                if (event.timeSpanSec < 0) Trips::CountDeparture();
                [[fallthrough]];
            case Type::BackHome:
            case Type::Picture:
            case Type::Return: SuperGameMaster::ResetSave_BagDeskList_virtual(); break;
            case Type::Friend:
                // A visit with time left goes on untouched. At 0 or below the next one is planned
                // from it.
                if (event.timeSpanSec > 0) break;
                nextVisits.push_back(Friends::NextVisit(event));
                // Marks the visit for Proc to erase. Left at 0, it would stay, and the next pass
                // would plan another visit from it.
                event.timeSpanSec = -1;
                break;
            // A gift does not wait for its time: it is posted in the first pass that finds it
            // active, and marked for removal at once.
            case Type::Gift:
                Friends::PostGift(event);
                event.trigger = false;
                event.timeSpanSec = -1;
                break;
            default: break;
        }
    }
    for (auto& visit : nextVisits) TimerAdd(std::move(visit));
}

// This getter and those that follow return copies, so a change to the result does not reach the
// save. To change an event, use the set_ methods.
Events EventTimerManager::get_TimerList() {
    return Timers();
}

Events EventTimerManager::get_ActiveList() {
    return Actives();
}

Events EventTimerManager::get_TimerEvtList_forType(Type evtType) {
    return OfType(Timers(), evtType);
}

Events EventTimerManager::get_ActEvtList_forType(Type evtType) {
    return OfType(Actives(), evtType);
}

EventTimerFormat EventTimerManager::get_TimerEvt(int index) {
    // An index outside the list throws std::out_of_range, here and in get_ActEvt.
    return Timers().at(index);
}

EventTimerFormat EventTimerManager::get_ActEvt(int index) {
    return Actives().at(index);
}

std::optional<EventTimerFormat> EventTimerManager::get_ActEvt_forId(int id) {
    const int index = IndexOf(Actives(), id);
    return index == -1 ? std::nullopt : std::optional(Actives()[index]);
}

int EventTimerManager::count_TimerEvt() {
    return static_cast<int>(Timers().size());
}

int EventTimerManager::count_ActEvt() {
    return static_cast<int>(Actives().size());
}

// The index searches give -1 when nothing matches. An index holds only until the list is next
// changed, whereas the id stays with the event.
int EventTimerManager::search_TimerEvtIndex_forId(int id) {
    return IndexOf(Timers(), id);
}

int EventTimerManager::search_ActEvtIndex_forId(int id) {
    return IndexOf(Actives(), id);
}

int EventTimerManager::search_TimerEvtIndex_forType(Type type) {
    return IndexOf(Timers(), type);
}

int EventTimerManager::search_ActEvtIndex_forType(Type type) {
    return IndexOf(Actives(), type);
}

int EventTimerManager::search_TimerEvtIndex_forType_andId(Type type, int type_evtId) {
    return IndexWhere(Timers(),
                      [=](const auto& event) { return event.evtType == type && event.evtId == type_evtId; });
}

bool EventTimerManager::delete_ActEvt_forId(int delId) {
    const int index = IndexOf(Actives(), delId);
    if (index == -1) {
        Journal::Info("[EventTimerManager] イベントの削除に失敗しました！：ID = {}", delId);
        return false;
    }
    Actives().erase(Actives().begin() + index);
    Journal::Info("[EventTimerManager] イベントを削除しました：ID = {} / index = {}", delId, index);
    return true;
}

// Replaces the whole list of values; the event keeps its id, times and place. The id is looked up
// among active events only, as the same number may belong to a different timer.
bool EventTimerManager::set_ActEvt_forId(int cngId, std::vector<int> cng_evtValue) {
    return SetValues(Actives(), cngId, std::move(cng_evtValue));
}

bool EventTimerManager::set_TimerEvt_forId(int cngId, std::vector<int> cng_evtValue) {
    return SetValues(Timers(), cngId, std::move(cng_evtValue));
}

void EventTimerManager::delete_Act_Timer_EvtList_forType(Type evtType) {
    DeleteType(Timers(), "Timer", evtType);
    DeleteType(Actives(), "Active", evtType);
}

// Applies to every timer of the type. Passing -1 leaves that field as it is, so -1 itself cannot
// be set. The order of the list is not touched until the next Insert sorts it.
void EventTimerManager::SetTime_TimerEvt(Type set_evtType, int timeSpanSec, int activeTime) {
    Journal::Info(
        "[EventTimerManager] イベント発生時間を指定 [ activeTime = {} / timeSpanSec = {} ]（{} / Timer = {} "
        "/ actEvtCnt = {}",
        activeTime, timeSpanSec, set_evtType, count_TimerEvt(), count_ActEvt());
    for (auto& event : Timers()) {
        if (event.evtType != set_evtType) continue;
        if (timeSpanSec != -1) event.timeSpanSec = timeSpanSec;
        if (activeTime != -1) event.activeTime = activeTime;
    }
}

// Drops the events without acting on them: no departure is counted, no gift posted and no next
// visit planned.
void EventTimerManager::ResetEvent() {
    Timers().clear();
    Actives().clear();
}
