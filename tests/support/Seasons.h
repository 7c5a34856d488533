// The cases of a reward that comes only in a season: none runs, one runs, and one runs while the clock has
// gone back, which does not end it.
#pragma once

#include <ostream>

#include "data/SuperGameMaster.h"
#include "travel/LocalEventManager.h"

struct SeasonCase {
    Remote::Evt season;
    bool clockWentBack;

    bool InSeason() const { return season != Remote::Evt::NONE; }
    // Into the loaded game.
    void Enter() const {
        SuperGameMaster::remortMgr->evt = season;
        SuperGameMaster::timeError = clockWentBack;
    }

    friend std::ostream& operator<<(std::ostream& out, const SeasonCase& at) {
        return out << "season " << static_cast<int>(at.season)
                   << (at.clockWentBack ? ", clock went back" : "");
    }
};

inline constexpr SeasonCase SeasonCases[] = {
    {Remote::Evt::NONE, false}, {Remote::Evt::SNOW, false}, {Remote::Evt::SUMMER, true}};
