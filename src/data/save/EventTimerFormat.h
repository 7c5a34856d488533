// One timed event: a departure, a return, a postcard moment, a drift, or a friend's visit or gift. It waits
// in the record's evtList_timer until it is due, and then in evtList_active until it ends or is handled.
#pragma once

#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Enum.h"

namespace TimerEvent {

NAMED_ENUM(Type, NONE = -1, GoTravel, BackHome, Picture, Drift, Return, Friend, Gift);

}  // namespace TimerEvent

struct EventTimerFormat {
    // Unique within its list, which assigns it; creators pass -1.
    int id = 0;
    // Seconds from the current load until it starts or, once active, until it ends.
    int timeSpanSec = 0;
    // How long it runs once started; -1 for no running time.
    int activeTime = 0;
    TimerEvent::Type evtType = TimerEvent::Type::GoTravel;

    // evtType   evtId        evtValue
    // GoTravel  0            trip seconds, never read
    // BackHome  destination  a Homecoming
    // Picture   picture      a PostcardMoment
    // Drift     0            -1, never read
    // Return    0            seconds adrift, never read
    // Friend    character    a FriendVisit
    // Gift      character    a FriendGift
    // The views are in EventValues.h, which alone knows the order of their values: each kind is written as
    // its view's Values() and read through its view's Of.
    int evtId = 0;
    std::vector<int> evtValue;

    // When it starts.
    DateTime addTime;
    // Once active, it waits to be handled instead of running down.
    bool trigger = false;

    // A save file may hold fewer values than the kind of event has.
    int ValueOr(std::size_t index, int fallback) const {
        return index < evtValue.size() ? evtValue[index] : fallback;
    }

    static constexpr int UseByte() { return 457; }
    bool operator==(const EventTimerFormat&) const = default;
};
