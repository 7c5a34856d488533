/*
 * Applies the raffle's rules to state that lives in SuperGameMaster: tickets, items, clover and
 * the pending rank. A roll goes through PayForRoll, then Draw, then one of RefundWhiteBall,
 * TakePrize or CloverInstead, which hand out the reward before they call Settle. Nothing here
 * enforces that order, so callers must keep it.
 */
#include "data/rules/Raffle.h"

#include <algorithm>

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "platform/device/Dice.h"
#include "travel/LocalEventManager.h"

namespace Raffle {

using Prize::Rank;

bool PayForRoll() {
    if (SuperGameMaster::TicketStock() < Define::RAFFEL_NEEDTICKETS) return false;
    SuperGameMaster::GetTicket(-Define::RAFFEL_NEEDTICKETS);
    SuperGameMaster::set_FlagAdd(Flag::Type::ROLL_NUM, 1);
    return true;
}

Rank Draw() {
    int draw = Dice::Get().Range(0, Define::PrizeBalls.at(Rank::RankMax));
    Rank drawn = Rank::NONE;
    // Takes each rank's share of balls off the number until it drops below zero. If there were 60
    // white and 25 blue balls, a 70 would become 10, then -15, so the ball would be blue. Should
    // it never drop below zero, Gold stands.
    for (const Rank rank : {Rank::White, Rank::Blue, Rank::Green, Rank::Red, Rank::Gold}) {
        drawn = rank;
        draw -= Define::PrizeBalls.at(rank);
        if (draw < 0) break;
    }
    SuperGameMaster::SetTmpRaffleResult(static_cast<int>(drawn));
    return drawn;
}

bool RefundWhiteBall() {
    const int refund = SuperGameMaster::sDataBase->get_PrizeDB_forId(Define::PRIZE_WHITE_ID).value().stock;
    const bool inSeason = SuperGameMaster::localEventManager->GetEventEnable();
    SuperGameMaster::GetTicket(refund);
    if (inSeason) SuperGameMaster::GetCoupon(refund);
    Settle();
    return inSeason;
}

std::vector<PrizeDataFormat> Prizes(Rank rank) {
    const ScriptableDataBase& tables = *SuperGameMaster::sDataBase;
    std::vector<PrizeDataFormat> prizes;
    // Ticket rows have no item to look up, so they are kept without one.
    for (const PrizeDataFormat& row : tables.PrizeDB.data)
        if ((rank == Rank::NONE || row.rank == rank) && (GivesTickets(row) || tables.ItemDB.Find(row.itemId)))
            prizes.push_back(row);
    return prizes;
}

bool GivesTickets(const PrizeDataFormat& prize) {
    return prize.itemId == -1;
}

int Held(const PrizeDataFormat& prize) {
    return GivesTickets(prize) ? SuperGameMaster::TicketStock()
                               : SuperGameMaster::FindItemStock(prize.itemId);
}

bool AtCap(const PrizeDataFormat& prize) {
    return Held(prize) >= (GivesTickets(prize) ? Define::TicketMax : Define::HaveItemMax);
}

void TakePrize(const PrizeDataFormat& prize) {
    if (GivesTickets(prize))
        SuperGameMaster::GetTicket(prize.stock);
    else
        SuperGameMaster::GetItem(prize.itemId, prize.stock);
    Settle();
}

std::optional<int> CloverInstead(Rank rank) {
    // all_of is also true for an empty list, so a rank without a listed prize pays its clover too.
    // A rank missing from PrizeClover gives nothing and leaves the roll pending.
    if (!Define::PrizeClover.contains(rank) || !std::ranges::all_of(Prizes(rank), AtCap)) return std::nullopt;
    const int clover = Define::PrizeClover.at(rank);
    SuperGameMaster::getCloverPoint(clover);
    Settle();
    return clover;
}

void Settle() {
    SuperGameMaster::SetTmpRaffleResult(static_cast<int>(Rank::NONE));
}

}  // namespace Raffle
