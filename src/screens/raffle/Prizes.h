// The rows of the prize table as the two prize lists show them, whether they give an item or tickets.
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

    bool GivesTickets() const { return itemId == -1; }
    // How many the player has already, and whether that is all that can be held.
    int Held() const;
    bool AtCap() const;
    void Give() const;
};

// In the table's order; NONE stands for every rank. Neither gives a row whose item does not exist.
std::vector<Offer> Offers(Rank rank = Rank::NONE);
std::optional<Offer> FindOffer(int id);

}  // namespace Prize
