/*
 * Judges a title by comparing SuperGameMaster's counters with the row's parallel lists of types,
 * signs and values, and stops at the first condition that fails.
 */
#include "data/rules/Achievements.h"

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"

namespace Achievements {
namespace {

// LESS and MORE include the value itself: a counter of 5 meets both against 5. WHETHER ignores the
// value.
bool Holds(int counter, Flag::Sign sign, int value) {
    switch (sign) {
        case Flag::Sign::LESS: return counter <= value;
        case Flag::Sign::EQUAL: return counter == value;
        case Flag::Sign::MORE: return counter >= value;
        case Flag::Sign::WHETHER: return counter > 0;
    }
    return false;
}

}  // namespace

// Only the first type is looked at, so DEFAULT there overrides whatever conditions follow it.
bool HasNoConditions(const AchieveDataFormat& row) {
    return row.flagType.at(0) == Flag::Type::DEFAULT;
}

bool Reached(const AchieveDataFormat& row) {
    if (HasNoConditions(row)) return true;
    const int package = Define::IsPackageContent(row.id) ? Define::PackageOf(row.id) : -1;
    for (std::size_t i = 0; i < row.flagType.size(); ++i) {
        const int value = row.flagValue.at(i);
        if (!Holds(SuperGameMaster::get_Flag(row.flagType[i], package, value), row.flagSign.at(i), value))
            return false;
    }
    return true;
}

}  // namespace Achievements
