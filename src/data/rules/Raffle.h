// The raffle's rules. Tickets pay for a roll, a weighted draw gives its ball a colour, and the ball's reward
// is taken: tickets back for a white one, else a prize of its rank, or clover when none of them has room. The
// record holds the drawn rank from the draw until its reward is taken, so that a roll cut short is resumed
// and not repeated. The raffle's screens and the developer's simulated years both go by these. None of them
// saves.
#pragma once

#include <optional>
#include <vector>

#include "data/master/Rows.h"

namespace Raffle {

// Takes the tickets for a roll and counts it; false, and nothing changes, while too few are held.
bool PayForRoll();
// The weighted draw of a paid roll's ball, which the record then holds.
Prize::Rank Draw();

// A white ball gives back the tickets of its own prize row, and as many coupons while a season runs. Whether
// coupons came too.
bool RefundWhiteBall();

// The prize rows of a rank in the table's order, NONE for every rank. A row whose item does not exist is left
// out.
std::vector<PrizeDataFormat> Prizes(Prize::Rank rank = Prize::Rank::NONE);
bool GivesTickets(const PrizeDataFormat& prize);
// How many the player holds of what the prize gives, and whether that is as many as can be held.
int Held(const PrizeDataFormat& prize);
bool AtCap(const PrizeDataFormat& prize);
// The reward of a ball that has a prize to choose.
void TakePrize(const PrizeDataFormat& prize);
// When no prize of the rank has room, its clover is the reward instead: the clover given, or nothing while a
// prize can still be chosen.
std::optional<int> CloverInstead(Prize::Rank rank);
// The record no longer holds a roll whose reward is to be taken.
void Settle();

}  // namespace Raffle
