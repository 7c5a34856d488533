// What follows from a friend's timed events. Both take an event whose friend is in the character table.
#pragma once

#include "data/save/EventTimerFormat.h"

namespace Friends {

// The visit that comes after one that has ended. It may have begun already, but it ends in the future.
EventTimerFormat NextVisit(const EventTimerFormat& ended);

// Puts the gift into the mailbox, where the oldest mail gives way if it must.
void PostGift(const EventTimerFormat& gift);

}  // namespace Friends
