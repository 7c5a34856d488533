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
    // GoTravel  0            trip seconds
    // BackHome  destination  0 reached or -1 gave up, trip seconds, clover, tickets, then (item, count) pairs
    // Picture   picture      companion or -1
    // Drift     0            -1
    // Return    0            seconds adrift
    // Friend    character    place in the garden, fed, the last three items fed, announced
    // Gift      character    Define::Gift, amount
    // The kinds whose values are read are read and written through their views in EventValues.h; the values
    // of the others are never read.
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
