// What the player has entered in the claim form, and whether it can be sent.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/master/Lang.h"
#include "platform/core/DateTime.h"

struct ClaimEntries {
    static constexpr int NoPack = -1;

    // The message for the first thing that is wrong, if anything is.
    std::optional<Lang::TextDB> FirstFault(DateTime now) const;

    std::string address, recceptId;
    // Empty until they are chosen.
    std::optional<int> year, month, day;
    std::array<int, 4> itemID{NoPack, NoPack, NoPack, NoPack};
    std::string reason;
};
