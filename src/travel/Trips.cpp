/*
 * Books a trip in the save data, once at departure and once at the return. CountDeparture raises
 * the trip counter and uses up the bag. ApplyHomecoming unpacks the values stored in the return
 * event, updates the records, hands out the haul and then removes the event.
 */
#include "travel/Trips.h"

#include "data/SuperGameMaster.h"
#include "data/save/EventValues.h"
#include "travel/EventTimerManager.h"

namespace Trips {
namespace {

void RecordTripTime(int seconds) {
    const int shortest = SuperGameMaster::get_Flag(Flag::Type::TRAVEL_TIMEMIN);
    // A shortest time of 0 means that none is recorded yet, so the first trip sets it.
    if (shortest == 0 || seconds < shortest) SuperGameMaster::set_Flag(Flag::Type::TRAVEL_TIMEMIN, seconds);
    if (seconds > SuperGameMaster::get_Flag(Flag::Type::TRAVEL_TIMEMAX))
        SuperGameMaster::set_Flag(Flag::Type::TRAVEL_TIMEMAX, seconds);
}

}  // namespace

void CountDeparture() {
    SuperGameMaster::set_FlagAdd(Flag::Type::GOTRAVEL, 1);
    SuperGameMaster::UseBagItem();
}

void ApplyHomecoming(const EventTimerFormat& backHome) {
    const Homecoming home = Homecoming::Of(backHome);
    RecordTripTime(home.seconds);
    // The event's evtId is the goal node that GoTravel stored there.
    if (home.reached) SuperGameMaster::AddCount_GoalList(backHome.evtId);
    SuperGameMaster::getCloverPoint(home.haul.clover);
    SuperGameMaster::GetTicket(home.haul.tickets);
    for (const auto [id, count] : home.haul.finds) SuperGameMaster::GetItem(id, count);
    // Removed once it is paid out, since applying the same event again would hand out the haul
    // twice.
    EventTimerManager::delete_ActEvt_forId(backHome.id);
}

}  // namespace Trips
