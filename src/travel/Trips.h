// What the results of a trip do to the record. The garden's result screen applies them as it shows them, the
// timed events count a departure that ended unseen, and the developer's simulated years call them too, so
// that all of these go by the same rules.
#pragma once

#include "data/save/EventTimerFormat.h"

namespace Trips {

// A departure that is seen counts one trip and uses up what the bag held. Whoever calls it takes the
// departure away in the same step, so that the result screen and the end of the trip's running time count
// each trip once between them.
void CountDeparture();

// Counts a return home and its length, grants what the frog brought, and deletes its event.
void ApplyHomecoming(const EventTimerFormat& backHome);

}  // namespace Trips
