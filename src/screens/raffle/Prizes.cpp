#include "screens/raffle/Prizes.h"

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "data/master/Text.h"

namespace Prize {

int Offer::Held() const {
    return GivesTickets() ? SuperGameMaster::TicketStock() : SuperGameMaster::FindItemStock(itemId);
}

bool Offer::AtCap() const {
    return Held() >= (GivesTickets() ? Define::TicketMax : Define::HaveItemMax);
}

void Offer::Give() const {
    if (GivesTickets())
        SuperGameMaster::GetTicket(stock);
    else
        SuperGameMaster::GetItem(itemId, stock);
}

std::vector<Offer> Offers(Rank rank) {
    const ScriptableDataBase& tables = *SuperGameMaster::sDataBase;
    std::vector<Offer> offers;
    for (const PrizeDataFormat& row : tables.PrizeDB.data) {
        if (rank != Rank::NONE && row.rank != rank) continue;
        if (const Offer tickets{row, Text(Lang::TextDB::Ticket), {}}; tickets.GivesTickets())
            offers.push_back(tickets);
        else if (const ItemDataFormat* item = tables.ItemDB.Find(row.itemId))
            offers.push_back({row, item->name, item->img});
    }
    return offers;
}

std::optional<Offer> FindOffer(int id) {
    for (const Offer& offer : Offers())
        if (offer.id == id) return offer;
    return std::nullopt;
}

}  // namespace Prize
