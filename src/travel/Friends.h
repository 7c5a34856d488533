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

// Whether the player is still to be told of the visit's arrival.
bool IsNews(const EventTimerFormat& visit);
// The player has been told of the visit's arrival, which is news no more. A visit may leave a leaflet in the
// mailbox then, once; the mailbox holds one at most.
void AnnounceArrival(const EventTimerFormat& visit);

// Gives a first visit to each friend who has none ahead.
void SeedVisits();

// Feeds the friend of an active visit, and schedules its thanks.
void Serve(const EventTimerFormat& visit, const ItemDataFormat& meal);

}  // namespace Friends
