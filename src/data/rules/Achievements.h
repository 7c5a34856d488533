// When the frog has earned a title. The house announces each title as it is reached, and the developer's
// simulated years note the day, by the same rule.
#pragma once

struct AchieveDataFormat;

namespace Achievements {

// Whether all of the title's conditions on the game's counters hold now. A seasonal title counts what
// belongs to its own season.
bool Reached(const AchieveDataFormat& row);

}  // namespace Achievements
