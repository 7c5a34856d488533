// What the seasonal exchange gives and takes. Its screen shows the offers and tells the player; the
// developer's simulated years exchange by the same rules.
#pragma once

#include <optional>

struct PassportDataFormat;

namespace Passport {

// Why an offer cannot be had, in the order in which the exchange looks.
enum class Refusal { TooFewCoupons, StockFull };

// While a season runs, unless the clock has gone back.
bool IsOpen();
// Whether the offer is one of the running season's.
bool InSeason(const PassportDataFormat& offer);

// The first visit to an open exchange, in whichever season, is greeted with coupons once per save.
bool FirstCouponsDue();
void GiveFirstCoupons();

// Pays the offer's coupons for one of its item, unless it is refused.
std::optional<Refusal> Exchange(const PassportDataFormat& offer);

}  // namespace Passport
