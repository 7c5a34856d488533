// When the frog has earned a title. The house announces each title as it is reached, and the developer's
// simulated years note the day, by the same rule.
#pragma once

struct AchieveDataFormat;

namespace Achievements {

// A title without conditions is the frog's from the start: the house grants it at its first check.
bool HasNoConditions(const AchieveDataFormat& row);
// Whether the title has no conditions or all of them hold now on the game's counters. A seasonal title counts
// what belongs to its own season.
bool Reached(const AchieveDataFormat& row);

}  // namespace Achievements
