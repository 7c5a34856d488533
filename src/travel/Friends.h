// What follows from a friend's timed events, and from the meal that the player gives a visitor. Those that
// take an event take one whose friend is in the character table.
#pragma once

#include "data/save/EventTimerFormat.h"

struct CharacterDataFormat;
struct ItemDataFormat;

namespace Friends {

// The visit that comes after one that has ended. It may have begun already, but it ends in the future.
EventTimerFormat NextVisit(const EventTimerFormat& ended);

// Puts the gift into the mailbox, where the oldest mail gives way if it must.
void PostGift(const EventTimerFormat& gift);

// A visit that the player sees may leave a leaflet in the mailbox, which holds one at most.
void LeaveLeaflet(const CharacterDataFormat& visitor);

// Gives a first visit to each friend who has none ahead.
void SeedVisits();

// Feeds the friend of an active visit, and schedules its thanks.
void Serve(const EventTimerFormat& visit, const ItemDataFormat& meal);

}  // namespace Friends
