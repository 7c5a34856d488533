/*
 * Prepares the tutorial's journey ahead of time and holds it back until the tutorial lets it
 * begin. Plan replaces the trip events and gives the departure a time that stands for "not yet".
 * StartClock then sets the return and the pictures by the trip's own length, and Cancel removes
 * the trip.
 */
#include "scenes/tutorial/FirstTrip.h"

#include "data/Saturating.h"
#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "travel/EventTimerManager.h"
#include "travel/TravelSimulator.h"

using TimerEvent::Type;

namespace FirstTrip {
namespace {

// A span that stands for "not yet".
constexpr int NotYet = (1 << 29) - 1;

// Values of a BackHome event.
constexpr std::size_t TripSeconds = 1;
constexpr std::size_t FirstFind = 4;

void DeleteTripEvents() {
    for (const Type type : {Type::GoTravel, Type::BackHome, Type::Picture, Type::Drift, Type::Return})
        EventTimerManager::delete_Act_Timer_EvtList_forType(type);
}

std::optional<EventTimerFormat> Homecoming() {
    const auto events = EventTimerManager::get_TimerEvtList_forType(Type::BackHome);
    return events.empty() ? std::nullopt : std::optional(events.front());
}

void BringNoCollectible() {
    std::optional<EventTimerFormat> home = Homecoming();
    // FirstFind is 4, so the list needs at least six values. A shorter one is left alone.
    if (!home || home->evtValue.size() <= FirstFind + 1) return;
    int& find = home->evtValue[FirstFind];
    // Only the remainder is compared, so multiples of Package_SepID in the value make no
    // difference.
    if (find % Define::Package_SepID >= Define::ItemIDBorder) find = Define::TutorialTravelResetID;
    EventTimerManager::set_TimerEvt_forId(home->id, home->evtValue);
}

}  // namespace

bool IsPacked(const std::vector<int>& bag) {
    // A bag with no slots makes at() throw.
    return bag.at(0) == Define::TutorialBuyItemID && bag.at(1) == Define::FourLeafCloverID;
}

void Cancel() {
    SuperGameMaster::SetLastTravelTime(SuperGameMaster::GetRestTime());
    DeleteTripEvents();
}

void Plan() {
    // Old events go first, or Homecoming could pick one of them instead of the new trip's.
    DeleteTripEvents();
    TravelSimulator::GoTravel(NotYet, Define::TutorialGoalNodeId);
    BringNoCollectible();
    EventTimerManager::SetTime_TimerEvt(Type::GoTravel, 0, NotYet);
    SuperGameMaster::SetStandby(true);
    SuperGameMaster::SetLastTravelTime(NotYet);
    SuperGameMaster::SetStandbyWait(0);
}

void StartClock() {
    const std::optional<EventTimerFormat> home = Homecoming();
    if (!home) return;
    // A trip of 600 with GameTimer at 50 gives 650. The sum stops at the limit instead of
    // overflowing.
    const int span =
        SaturatingAdd(home->ValueOr(TripSeconds, 0), static_cast<int>(SuperGameMaster::GameTimer));
    for (const Type type : {Type::BackHome, Type::Picture})
        EventTimerManager::SetTime_TimerEvt(type, span, -1);
    SuperGameMaster::SetLastTravelTime(span);
}

}  // namespace FirstTrip
