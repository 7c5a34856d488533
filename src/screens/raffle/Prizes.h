// The rows of the prize table as the two prize lists show them, with the name and the picture of what each
// gives. Which rows there are, and what taking one does, are the raffle's rules (data/rules/Raffle.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/master/Rows.h"

namespace Prize {

struct Offer : PrizeDataFormat {
    std::string name;
    // Empty for tickets, whose picture the layouts have.
    Sprite img;
};

// The rows of a rank as `Raffle::Prizes` gives them; NONE stands for every rank.
std::vector<Offer> Offers(Rank rank = Rank::NONE);
std::optional<Offer> FindOffer(int id);

}  // namespace Prize
