/*
 * Joins the raffle's prize rows with the name and picture to show, taken from the item table, or
 * for tickets a name from the texts alone.
 */
#include "screens/raffle/Prizes.h"

#include "data/SuperGameMaster.h"
#include "data/master/ScriptableDataBase.h"
#include "data/master/Text.h"
#include "data/rules/Raffle.h"

namespace Prize {

std::vector<Offer> Offers(Rank rank) {
    const ScriptableDataBase& tables = *SuperGameMaster::sDataBase;
    std::vector<Offer> offers;
    for (const PrizeDataFormat& row : Raffle::Prizes(rank)) {
        if (Raffle::GivesTickets(row)) {
            offers.push_back({row, Text(Lang::TextDB::Ticket), {}});
        } else {
            // A row that gives no tickets must name an item that ItemDB has.
            const ItemDataFormat& item = *tables.ItemDB.Find(row.itemId);
            offers.push_back({row, item.name, item.img});
        }
    }
    return offers;
}

std::optional<Offer> FindOffer(int id) {
    for (const Offer& offer : Offers())
        if (offer.id == id) return offer;
    return std::nullopt;
}

}  // namespace Prize
