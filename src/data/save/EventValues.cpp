/*
 * Converts an event's flat evtValue list into typed views and back. Each Of and its Values rely on
 * the same positions, so a change to one must be matched in the other, and lists that are already
 * saved still have the earlier order.
 */
#include "data/save/EventValues.h"

#include "data/save/EventTimerFormat.h"

namespace {

constexpr int Reached = 0, GaveUp = -1;
constexpr std::size_t FirstFind = Homecoming::MinValues;

}  // namespace

Homecoming Homecoming::Of(const EventTimerFormat& backHome) {
    // The fallback is GaveUp, so a missing first value, like one other than 0, does not count as
    // having arrived.
    Homecoming home{.reached = backHome.ValueOr(0, GaveUp) == Reached,
                    .seconds = backHome.ValueOr(1, 0),
                    .haul = {.clover = backHome.ValueOr(2, 0), .tickets = backHome.ValueOr(3, 0)}};
    const std::vector<int>& values = backHome.evtValue;
    // Both halves of a pair must be there: seven values give one find, from indexes 4 and 5, and
    // the last value is dropped.
    for (std::size_t i = FirstFind; i + 1 < values.size(); i += 2)
        home.haul.finds.push_back({values[i], values[i + 1]});
    return home;
}

std::vector<int> Homecoming::Values() const {
    std::vector values{reached ? Reached : GaveUp, seconds, haul.clover, haul.tickets};
    for (const auto [id, count] : haul.finds) values.insert(values.end(), {id, count});
    return values;
}

PostcardMoment PostcardMoment::Of(const EventTimerFormat& event) {
    return {.companion = event.ValueOr(0, NoCompanion)};
}

std::vector<int> PostcardMoment::Values() const {
    return {companion};
}

FriendVisit FriendVisit::Of(const EventTimerFormat& event) {
    return {.place = event.ValueOr(0, 0),
            .fed = event.ValueOr(1, 0) == 1,
            .meals = {event.ValueOr(2, NoItem), event.ValueOr(3, NoItem), event.ValueOr(4, NoItem)},
            .announced = event.ValueOr(5, 0)};
}

std::vector<int> FriendVisit::Values() const {
    return {place, fed, meals[0], meals[1], meals[2], announced};
}

void FriendVisit::Feed(int itemId) {
    fed = true;
    // The new array is built from the old meals before it is assigned, so {5, 3, -1} fed with 7
    // becomes {7, 5, 3} and the oldest drops out.
    meals = {itemId, meals[0], meals[1]};
}

FriendGift FriendGift::Of(const EventTimerFormat& event) {
    return {.kind = Define::Gift{event.ValueOr(0, static_cast<int>(Define::Gift::NONE))},
            .amount = event.ValueOr(1, 0)};
}

std::vector<int> FriendGift::Values() const {
    return {static_cast<int>(kind), amount};
}
