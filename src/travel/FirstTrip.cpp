/*
 * Plans the trip that ends the tutorial against a far-off span, then gives its return and
 * postcards real spans when StartClock runs. In between, the plan is kept in the event lists,
 * where StartClock finds it again by its BackHome event. Cancel clears those same lists.
 */
#include "travel/FirstTrip.h"

#include "data/Saturating.h"
#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/save/EventValues.h"
#include "travel/EventTimerManager.h"
#include "travel/TravelSimulator.h"

using TimerEvent::Type;

namespace FirstTrip {
namespace {

// A span that stands for "not yet".
constexpr int NotYet = (1 << 29) - 1;

void DeleteTripEvents() {
    for (const Type type : {Type::GoTravel, Type::BackHome, Type::Picture, Type::Drift, Type::Return})
        EventTimerManager::delete_Act_Timer_EvtList_forType(type);
}

std::optional<EventTimerFormat> BackHomeEvent() {
    const auto events = EventTimerManager::get_TimerEvtList_forType(Type::BackHome);
    return events.empty() ? std::nullopt : std::optional(events.front());
}

// The event is a copy, so a changed haul must be written back under its id. The reference find
// points into home, which is how the replaced id gets into home.Values().
void BringNoCollectible() {
    const std::optional<EventTimerFormat> event = BackHomeEvent();
    if (!event) return;
    Homecoming home = Homecoming::Of(*event);
    if (home.haul.finds.empty()) return;
    int& find = home.haul.finds.front().id;
    if (Define::IsCollectible(find)) find = Define::TutorialTravelResetID;
    EventTimerManager::set_TimerEvt_forId(event->id, home.Values());
}

}  // namespace

bool IsPacked(const std::vector<int>& bag) {
    return bag.at(0) == Define::TutorialBuyItemID && bag.at(1) == Define::FourLeafCloverID;
}

void Cancel() {
    SuperGameMaster::SetLastTravelTime(SuperGameMaster::GetRestTime());
    DeleteTripEvents();
}

void Plan() {
    // Clearing first keeps a second call from leaving two trips in the lists.
    DeleteTripEvents();
    TravelSimulator::GoTravel(NotYet, Define::TutorialGoalNodeId);
    BringNoCollectible();
    EventTimerManager::SetTime_TimerEvt(Type::GoTravel, 0, NotYet);
    SuperGameMaster::SetStandby(true);
    SuperGameMaster::SetLastTravelTime(NotYet);
    SuperGameMaster::SetStandbyWait(0);
}

void StartClock() {
    const std::optional<EventTimerFormat> home = BackHomeEvent();
    if (!home) return;
    // Spans count from the current load, so GameTimer is added to the trip's length: 3600 seconds
    // with a GameTimer of 200 give a span of 3800.
    const int span =
        SaturatingAdd(Homecoming::Of(*home).seconds, static_cast<int>(SuperGameMaster::GameTimer));
    for (const Type type : {Type::BackHome, Type::Picture})
        EventTimerManager::SetTime_TimerEvt(type, span, -1);
    SuperGameMaster::SetLastTravelTime(span);
}

}  // namespace FirstTrip
