// What the frog brings home.
#include <numeric>

#include "data/save/EventValues.h"
#include "travel/Planning.h"

using namespace Planning;

namespace {

// What the bag adds to a trip's finds.
struct Luck {
    // Taken off the 100 that each chance is measured against.
    int finds = 0;
    int clover = 0, cloverSpread = 0, tickets = 0;
};

// Sums the bag's effects by element, so two items with I_UP of 10 and 15 give finds = 25. Without
// matching effects every field stays 0.
Luck PackedLuck() {
    using enum Item::EffectElm;
    Luck luck;
    for (const auto& effect :
         TravelSimulator::getBagItemEffect({Item::EffectType::ITEM_PERCENT, Item::EffectType::AREA_DECIDE})) {
        if (effect.elm == I_UP) luck.finds += effect.value;
        if (effect.elm == I_CLOVER) luck.clover += effect.value;
        if (effect.elm == I_CLOVER_RND) luck.cloverSpread += effect.value;
        if (effect.elm == I_TICKET) luck.tickets += effect.value;
        // Outside its campaign a promo item counts as I_UP, with the fixed amount from Define. Its
        // own value goes to the log alone.
        if (effect.elm == A_PROMO && !InCampaign(effect)) {
            luck.finds += Define::Promo_A_PROMO_to_I_UP_value;
            Journal::Info(
                "[TravelSimulator] キャンペーン期間外の A_PROMO アイテムが使用されたため、I_UP "
                "効果に置き換えられました：{}",
                effect.value);
        }
    }
    return luck;
}

// Rolls for the place's collectible. A place without one (-1) and a collectible already owned both
// lose before any draw, and the caller then turns to a specialty instead.
bool WinsCollectible(const NodeItemDataFormat& place, int goal, const Luck& luck) {
    const int id = place.collectionId;
    if (id == -1) {
        Journal::Error(
            "[TravelSimulator] この目的地のいっぴんは「登録なし」のため、判定されませんでした（目的地：{} / "
            "登録いっぴん：{}",
            goal, id);
        return false;
    }
    if (SuperGameMaster::FindCollection(id)) {
        Journal::Info(
            "[TravelSimulator] この目的地のいっぴんは「入手済み」のため、判定されませんでした（目的地：{} / "
            "登録いっぴん：{}",
            goal, id);
        return false;
    }
    const int misses = SuperGameMaster::CollectionFailedCount(id);
    const int chance = Define::COLLECT_PER[misses] + place.fixCol;
    // Luck shrinks the range that is drawn from, not the chance: with a chance of 50 and finds of
    // 20, Draw(80) has to come out under 50. Once that range falls below the chance, as with finds
    // of 70 and 30 < 50, the base percentage becomes the range, so a fixCol of zero or more makes
    // the win certain.
    const int bound = 100 - luck.finds < chance ? Define::COLLECT_PER[misses] : 100 - luck.finds;
    if (Draw(bound) >= chance) return false;
    Journal::Warning("[TravelSimulator] いっぴん入手判定：{}", id);
    return true;
}

void AddSpecialty(std::vector<ItemListFormat>& found, const NodeItemDataFormat& place) {
    const auto& weights = place.specialtyPer;
    if (weights.empty()) return;
    // The draw runs over the sum of the weights, so 30 and 50 are shares of 80, not percentages.
    // The hit indexes specialtyId, which has to run parallel to specialtyPer.
    if (const int hit = WeightHit(weights, Draw(std::reduce(weights.begin(), weights.end()))); hit != -1)
        found.push_back({place.specialtyId[hit], 1});
}

// Takes the route by value because a stop is cut out of it. The early return for an empty route
// also keeps route.back() valid.
std::vector<ItemListFormat> FindsAlong(std::vector<int> route, const Luck& luck) {
    if (route.empty()) return {};
    const int goal = route.back(), prefecture = PrefectureOf(goal);
    // The prefecture is handled first, by its own rule, so its first stop leaves the route and is
    // not rolled again in the loop below.
    if (const auto first = std::ranges::find(route, prefecture); first != route.end()) route.erase(first);

    std::vector<ItemListFormat> found;
    int room = Define::TRAVEL_ITEM_GETMAX;
    if (const NodeItemDataFormat* destination = Tables().NItemDB.Find(prefecture)) {
        if (WinsCollectible(*destination, goal, luck)) {
            found.push_back({Define::ItemIdOfCollection(destination->collectionId), 1});
            --room;
        } else {
            // No SPECIALTY_PER roll comes before this one, unlike at the stops along the way.
            AddSpecialty(found, *destination);
        }
    }

    for (const int node : route) {
        const NodeItemDataFormat* place = Tables().NItemDB.Find(node);
        if (!place || place->specialtyId.empty()) continue;
        const int chance = place->fixSpe + Define::SPECIALTY_PER;
        // The range is kept from dropping below the chance, so much luck means a sure hit: a
        // chance of 50 with finds of 20 is 50 in 80, and with finds of 60 it is 50 in 50.
        if (Draw(std::max(100 - luck.finds, chance)) < chance) AddSpecialty(found, *place);
        if (std::ssize(found) > room) break;
    }
    return found;
}

std::string Listed(const std::vector<ItemListFormat>& items) {
    std::string text;
    for (const auto& [id, stock] : items)
        text +=
            (text.empty() ? "" : ",") + (stock == 1 ? std::to_string(id) : fmt::format("{}(*{})", id, stock));
    return text;
}

}  // namespace

std::vector<ItemListFormat> TravelSimulator::getItem(const std::vector<int>& refRouteNode) {
    const Luck luck = PackedLuck();
    const int clover = Dice::Get().Range(luck.clover, luck.clover + luck.cloverSpread + 1);
    auto items = FindsAlong(refRouteNode, luck);
    // Clover and tickets travel in the same list as the items, under their own ids, and are added
    // even when the amount is 0. HaulOf sorts them out again by those ids.
    items.insert(items.begin(), {{CloverEntry, clover}, {TicketEntry, luck.tickets}});
    Trace(
        "[TravelSimulator] アイテム取得処理を行ないました：< 取得アイテム：{0}> (逸品補正：{1} "
        "名物補正：{1})",
        Listed(items), luck.finds);
    return items;
}

TripHaul TravelSimulator::HaulOf(const std::vector<ItemListFormat>& found) {
    TripHaul haul;
    for (const auto& [id, stock] : found) {
        if (id == CloverEntry)
            haul.clover = stock;
        else if (id == TicketEntry)
            haul.tickets = stock;
        else
            haul.finds.push_back({id, stock});
    }
    return haul;
}
