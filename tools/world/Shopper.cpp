/*
 * Decides what the simulated player buys and which ids go into a bag. GoShopping turns coupons and
 * clover into goods through the game's own shop and passport rules. ChooseBag lets a Packer fill
 * the slots one after another, buying a lunch if need be, and returns the ids without saving them
 * as the bag. Both read and change the loaded game's record, so a game has to be in place before
 * either is called.
 */
#include "world/Shopper.h"

#include "data/rules/Shop.h"
#include "travel/Passport.h"
#include "travel/Planning.h"

using namespace Planning;

namespace Shopper {
namespace {

using Game = SuperGameMaster;
using Item::EffectElm;
using Ware = ItemDataFormat;
using Wares = std::vector<const Ware*>;

constexpr int Empty = -1;
// While a tool is saved for, only one lunch in so many may be a dear one.
constexpr int TripsPerTreat = 2, ThriftyPrice = 30;

bool Has(const Ware& item, EffectElm element) {
    return std::ranges::count(item.effectElm, element) > 0;
}

bool OnShelf(const Ware& item) {
    return Tables().ShopDB.Find(&ShopDataFormat::itemId, item.id);
}

template <class Test>
Wares Those(Test test) {
    // These are pointers into the item table, not copies, so they hold only while that table stays
    // unchanged.
    Wares wares;
    for (const Ware& item : Tables().ItemDB.data)
        if (test(item)) wares.push_back(&item);
    return wares;
}

// One of those with the highest score, or null.
template <class Score>
const Ware* Best(Wares wares, Score score) {
    // Ties are broken by a draw: of scores 5, 9 and 9, the two nines stay. The top score may be
    // zero or negative, so a low score alone never leaves the choice empty.
    if (wares.empty()) return nullptr;
    const int top = score(*std::ranges::max(wares, {}, [&](const Ware* item) { return score(*item); }));
    std::erase_if(wares, [&](const Ware* item) { return score(*item) < top; });
    return TakeAny(wares);
}

const Ware* NextToKeep() {
    const auto lacking = [](const Ware& item) {
        return !item.spend && OnShelf(item) && !Game::FindGetItem(item.id);
    };
    // Negating the price makes the cheapest score highest: -30 beats -80.
    return Best(Those(lacking), [](const Ware& item) { return -item.price; });
}

// Keeps `reserve` clover besides the price.
void Buy(const Ware& item, int reserve = 0) {
    // An item of 80 with a reserve of 30 needs 110 clover in stock. Otherwise nothing happens, and
    // a later visit tries again.
    if (!Shop::Refuses(item) && Game::CloverPointStock() >= item.price + reserve) Shop::Buy(item);
}

void ExchangeCoupons() {
    if (!Passport::IsOpen()) return;
    if (Passport::FirstCouponsDue()) Passport::GiveFirstCoupons();
    // A copy, because offers out of season are struck from it.
    std::vector<PassportDataFormat> offers = Tables().PassDB.data;
    std::erase_if(offers, [](const auto& offer) { return !Passport::InSeason(offer); });
    // Waits until the choice is free, or the cheapest offer would be the only one ever taken.
    if (offers.empty() ||
        Game::CouponStock() < std::ranges::max(offers, {}, &PassportDataFormat::coupon).coupon)
        return;
    Passport::Exchange(TakeAny(offers));
}

bool SeeksTitle(Flag::Type counter) {
    // Titles count only once the shelf is bought, so they never compete with saving for it. Only a
    // title's first counter is compared.
    return OwnsTheShelf() && std::ranges::any_of(Tables().AchieveDB.data, [=](const auto& title) {
               return title.flagType.at(0) == counter && !Game::CheckAchieveFlag(title.id);
           });
}

// A destination of the four lands: for choice one with a keepsake to find, then one never seen. With
// neither left, there is no aim.
int ChooseAim() {
    std::vector<int> unseen, unsearched;
    for (const auto& goal : Tables().NGoalDB.data) {
        if (Define::IsPackageContent(goal.id)) continue;
        if (Game::GetCount_GoalList(goal.id) == 0) unseen.push_back(goal.id);
        // Keepsakes belong to prefectures, so all destinations in one prefecture drop out together
        // once its keepsake is found.
        if (!Game::FindCollection(Tables().NPrefDB.Find(PrefectureOf(goal.id))->collectionId))
            unsearched.push_back(goal.id);
    }
    if (!unsearched.empty()) return TakeAny(unsearched);
    return unseen.empty() ? Empty : TakeAny(unseen);
}

// Fills one bag. The aim is drawn once, so that lunch, amulet and tools all pull towards the same
// place. Each pick is added to `taken`, which keeps the next pick from using the same piece.
class Packer {
public:
    Packer(Temper temper, std::vector<int> inUse)
        : aim(temper == Temper::Purposeful ? ChooseAim() : Empty), taken(std::move(inUse)) {}

    int Lunch() {
        // Before the shelf is owned, one draw in two caps the purse at 30: 200 clover then count
        // as 30, and 12 as 12.
        const bool thrifty = !OwnsTheShelf() && Draw(TripsPerTreat) != 0;
        const int purse =
            thrifty ? std::min(ThriftyPrice, Game::CloverPointStock()) : Game::CloverPointStock();
        const bool wantsTarts = SeeksTitle(Flag::Type::CONPEITO_COMBOMAX);
        const auto inReach = [&](const Ware& item) {
            return item.type == Item::Type::LunchBox &&
                   (Spare(item) || (OnShelf(item) && item.price <= purse));
        };
        // A lunch in stock that the shelf does not sell scores the full 1000. Shelf lunches score
        // their share, which is 0 for each of them when there is no aim.
        const Ware* lunch = Best(Those(inReach), [&](const Ware& item) {
            if (wantsTarts) return Has(item, EffectElm::FL_CONPEITO) ? 1 : 0;
            return OnShelf(item) ? Share(item) : Certain;
        });
        if (lunch && !Spare(*lunch)) Buy(*lunch);
        return Take(lunch);
    }

    int Amulet() {
        // A score of 0 or -1 does not keep an amulet out; the slot stays empty only when none is
        // at hand.
        return Take(Best(AtHand(Item::Type::Amulet), [this](const Ware& item) {
            if (Has(item, EffectElm::A_PROMO)) return Game::CanPromoTrip() ? Certain : 0;
            return aim == Empty ? 0 : Leads(item);
        }));
    }

    int Tool() {
        return Take(Best(AtHand(Item::Type::Tool), [this](const Ware& item) { return Pull(item); }));
    }

private:
    static constexpr int Certain = 1000;

    bool Spare(const Ware& item) const {
        // With one piece in stock and its id once in `taken`, 1 > 1 fails and nothing is spare.
        return Game::FindItemStock(item.id) > std::ranges::count(taken, item.id);
    }

    Wares AtHand(Item::Type type) const {
        return Those([&](const Ware& item) { return item.type == type && Spare(item); });
    }

    int Take(const Ware* item) { return taken.emplace_back(item ? item->id : Empty); }

    // How strongly the item draws the frog to the aim.
    int Pull(const Ware& item) const {
        // The column runs in the order of the goal table, hence IndexOf. Negative weights count as
        // no pull.
        const auto column = Tables().getList_NodeGoalItemPer(item.id);
        return column && aim != Empty ? std::max(0, column->at(Tables().NGoalDB.IndexOf(aim))) : 0;
    }

    // The same among all that it draws the frog to, in thousandths.
    int Share(const Ware& item) const {
        const auto column = Tables().getList_NodeGoalItemPer(item.id).value();
        int total = 0;
        // Weights of 30, 10 and -5 with the aim on the first give 30 * 1000 / 40 = 750.
        for (const int weight : column) total += std::max(0, weight);
        return Pull(item) * Certain / total;
    }

    // An amulet of the aim's land is best, and one of another land worst.
    int Leads(const Ware& amulet) const {
        // The land elements have to stand in the enum in the same order as the area indices, since
        // their offset from A_EAST is compared with the land. The first land element found
        // decides.
        const int land = Tables().search_NodeDB_AreaIndex_forId(aim);
        for (const EffectElm element : amulet.effectElm)
            if (element >= EffectElm::A_EAST && element <= EffectElm::A_NOUTH)
                return static_cast<int>(element) - static_cast<int>(EffectElm::A_EAST) == land ? 1 : -1;
        return 0;
    }

    const int aim;
    std::vector<int> taken;
};

}  // namespace

void GoShopping() {
    ExchangeCoupons();
    // The reserve leaves enough for a thrifty lunch when the bag is packed afterwards.
    if (const Ware* next = NextToKeep()) Buy(*next, ThriftyPrice);
    if (!SeeksTitle(Flag::Type::MANJU_NUM)) return;
    for (const Ware* dumplings : Those([](const Ware& item) { return Has(item, EffectElm::FL_MANJU); }))
        Buy(*dumplings, ThriftyPrice);
}

bool OwnsTheShelf() {
    // Items that are used up do not count, so only lasting ones have to be owned.
    return std::ranges::all_of(Tables().ShopDB.data, [](const auto& place) {
        return Game::FindGetItem(place.itemId) || Tables().ItemDB.Find(place.itemId)->spend;
    });
}

std::vector<int> ChooseBag(Temper temper, int packedLunch, const std::vector<int>& inUse) {
    Packer packer(temper, inUse);
    // A braced list is evaluated from left to right, so the picks come in slot order and the
    // second tool sees the first as taken.
    return {packedLunch == Empty ? packer.Lunch() : packedLunch, packer.Amulet(), packer.Tool(),
            packer.Tool()};
}

}  // namespace Shopper
