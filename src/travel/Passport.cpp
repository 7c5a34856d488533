/*
 * Runs the seasonal exchange on the game's coupon count, item stock and first-visit flag.
 */
#include "travel/Passport.h"

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "travel/LocalEventManager.h"

namespace Passport {

using Game = SuperGameMaster;

bool IsOpen() {
    return Game::CanPromoTrip();
}

bool InSeason(const PassportDataFormat& offer) {
    return Define::PackageOf(offer.id) == Game::localEventManager->GetEventID();
}

bool FirstCouponsDue() {
    return IsOpen() && !Game::GetFirstFlag(Tutorial::Flag::FIRST_EVENT);
}

void GiveFirstCoupons() {
    // Setting the flag makes FirstCouponsDue false from here on.
    Game::SetFirstFlag(Tutorial::Flag::FIRST_EVENT);
    Game::GetCoupon(Define::FIRST_COUPON_GET);
}

// Both refusals come before any change, so a refused offer costs nothing.
std::optional<Refusal> Exchange(const PassportDataFormat& offer) {
    if (Game::CouponStock() < offer.coupon) return Refusal::TooFewCoupons;
    if (Game::FindItemStock(offer.itemId) >= Define::HaveItemMax) return Refusal::StockFull;
    // A negative amount spends: 5 coupons and an offer of 3 leave 2.
    Game::GetCoupon(-offer.coupon);
    Game::GetItem(offer.itemId, 1);
    return std::nullopt;
}

}  // namespace Passport
