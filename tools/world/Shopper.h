// What a simulated player buys and packs. It spends only what the record holds.
#pragma once

#include <vector>

#include "platform/core/Enum.h"

// Both save up for the shelf, cheapest first. Only the purposeful one has learnt which lunch and which tools
// suit a destination, and aims at those with something left to find; the other takes whatever is at hand.
NAMED_ENUM(Temper, Easygoing, Purposeful);

namespace Shopper {

// Exchanges coupons, and buys the next tool if that leaves enough for a lunch.
void GoShopping();
bool OwnsTheShelf();
// The four slots of a bag, from what is in stock or can be bought and is not `inUse`. A lunch that is
// packed already is kept; without one in reach, that slot is empty.
std::vector<int> ChooseBag(Temper temper, int packedLunch, const std::vector<int>& inUse);

}  // namespace Shopper
