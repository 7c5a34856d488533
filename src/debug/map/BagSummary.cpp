/*
 * Adds up the effects of a bag's items and spells the totals as rich text. The constructor gathers
 * the effects, settles the season and then feeds each effect to Add, which sorts it by type into
 * the running totals. Text only reads those totals. In the area and friendship totals negative
 * values are markers for a certainty and not amounts, so sums must leave them alone.
 */
#include "debug/map/BagSummary.h"

#include <cmath>

#include "debug/DebugText.h"
#include "debug/map/TripTexts.h"
#include "travel/Planning.h"

using namespace DebugText;
using fmt::format;
using Planning::Tables;
using Elm = Item::EffectElm;

namespace {

// An area that is certain; the second kind wins over the first.
constexpr int Settled = -1, Overruling = -2;

// The element's place in a run of them, or -1.
int PlaceIn(Elm elm, Elm first, Elm last) {
    // Relies on the enumerators from first to last being consecutive and in the order of the array
    // they index: A_EAST gives 0, the one after it 1.
    return elm >= first && elm <= last ? static_cast<int>(elm) - static_cast<int>(first) : -1;
}

// An id without a row adds nothing. The three effect columns run in parallel, and at() throws if
// the elements or values are shorter than the types.
std::vector<TravelSimulator::ItemEffect> EffectsOf(const std::vector<int>& bag) {
    std::vector<TravelSimulator::ItemEffect> effects;
    for (const int id : bag)
        if (const ItemDataFormat* item = Tables().ItemDB.Find(id))
            for (std::size_t i = 0; i < item->effectType.size(); ++i)
                effects.push_back({item->effectType[i], item->effectElm.at(i), item->effectValue.at(i)});
    return effects;
}

std::string AreaEntry(int value) {
    if (value == Settled) return Coloured("orange", " 確定1 ");
    return value == Overruling ? Coloured("orange", " 確定2 ") : format("{}% ", value);
}

std::string CompanionName(int id) {
    return NameIn(Tables().PCharaDB, id);
}

}  // namespace

BagSummary::BagSummary(std::vector<int> itemIds)
    : bag(std::move(itemIds)), areas(Tables().count_NodeDB_Area() + 1) {
    // One of the table's rows is the frog's.
    friendship.each.resize(std::max(Tables().count_PictureCharaDB() - 1, 0));
    // Copied after the resize, so that both have an entry for each companion, all still 0.
    seasonalFriendship = friendship;

    const std::vector<Effect> effects = EffectsOf(bag);
    // Has to be known before the loop, as AddFriendship picks the seasonal elements by it.
    season = SeasonOf(effects);
    for (const Effect& effect : effects) Add(effect);
}

// The first A_PROMO whose value belongs to a known area decides the package and so the season.
// Later ones are only logged. Without such an effect, or without a package for it, the season is
// NONE.
Package::Season BagSummary::SeasonOf(const std::vector<Effect>& effects) {
    std::optional<int> first;
    for (const Effect& effect : effects) {
        if (effect.elm != Elm::A_PROMO || Tables().search_NodeDB_AreaIndex_forId(effect.value) < 0) continue;
        const int base = Tables().get_NodeDB_AreaIndex_forId(effect.value);
        if (!first)
            first = base;
        else
            Journal::Warning(
                "[TravelSimulator] A_PROMO が複数指定されたため、キャンセルしました。"
                "お守り以外に効果が付与されている可能性があります。： exArea = {} / ( new = {} )",
                *first, base);
    }
    const auto package = first ? Tables().get_PackageDB_forId(*first) : std::nullopt;
    return package ? package->season : Package::Season::NONE;
}

void BagSummary::Add(const Effect& effect) {
    switch (effect.type) {
        case Item::EffectType::HP:
            if (effect.elm == Elm::H_UP) hp += effect.value;
            if (effect.elm == Elm::H_UP_RND) hpRange += effect.value;
            break;
        case Item::EffectType::ITEM_PERCENT:
            if (effect.elm == Elm::I_UP) itemBonus += effect.value;
            break;
        case Item::EffectType::EVT_WAY:
            // Grades don't add up, the best tool counts: 1 and 3 for the same way give 3.
            if (const int way = PlaceIn(effect.elm, Elm::E_MOUNTAIN, Elm::E_NORMAL); way >= 0)
                grades[way] = std::max(grades[way], effect.value);
            break;
        case Item::EffectType::AREA_DECIDE: return AddArea(effect);
        case Item::EffectType::WAY_SPEED: return AddWaySpeed(effect);
        case Item::EffectType::FRIENDSHIP: return AddFriendship(effect);
        default: break;
    }
}

void BagSummary::AddArea(const Effect& effect) {
    const int count = static_cast<int>(areas.size());
    int area = PlaceIn(effect.elm, Elm::A_EAST, Elm::A_NOUTH);
    if (effect.elm == Elm::A_NEW_AREA) area = count - 1;
    // Here the value is a node id. It picks the area and then goes into the entry below like any
    // other value, where AreaText looks for it.
    if (effect.elm == Elm::A_PROMO) area = Tables().search_NodeDB_AreaIndex_forId(effect.value);
    if (area < 0 || area >= count) return;

    int& entry = areas[area];
    // A certainty replaces the sum and ends the adding. Values 10, -1, 20, -2, -1 for one area
    // leave 10, -1, -1, -2, -2.
    if (effect.value == Overruling || (effect.value == Settled && entry != Overruling))
        entry = effect.value;
    else if (entry != Settled && entry != Overruling)
        entry += effect.value;
}

void BagSummary::AddWaySpeed(const Effect& effect) {
    // Reductions multiply instead of adding up, with rounding at each step: two effects of 25 take
    // 100 to 75 and then, from 56.25, to 56.
    const auto shorten = [&effect](int& entry) {
        entry = static_cast<int>(std::lrint(static_cast<float>((100 - effect.value) * entry) / 100));
    };
    if (effect.elm == Elm::W_NONE) shorten(ways.front());
    if (effect.elm == Elm::W_ALL) shorten(ways.back());
    // Slot 0 is for W_NONE, so W_MOUNTAIN goes to slot 1. W_ALL changes only the last slot, not
    // the single ways.
    if (const int way = PlaceIn(effect.elm, Elm::W_MOUNTAIN, Elm::W_HEAT); way >= 0) shorten(ways[way + 1]);
}

void BagSummary::AddFriendship(const Effect& effect) {
    int seasonal = -1;
    if (season == Package::Season::WINTER)
        seasonal = PlaceIn(effect.elm, Elm::F_NONE_WINTER, Elm::F_2_WINTER);
    if (season == Package::Season::SUMMER)
        seasonal = PlaceIn(effect.elm, Elm::F_NONE_SUMMER, Elm::F_2_SUMMER);
    // The seasonal total takes only elements of the current season; a place of -1 is ignored by
    // Add.
    seasonalFriendship.Add(seasonal, effect.value);
    // The overall total takes both kinds, so it already includes the seasonal share.
    friendship.Add(seasonal >= 0 ? seasonal : PlaceIn(effect.elm, Elm::F_NONE, Elm::F_2), effect.value);
}

// `who` is 0 for all, and counts the companions from 1.
void BagSummary::Friendship::Add(int who, int value) {
    // The upper bound is inclusive because companion n is kept at each[n - 1].
    if (who < 0 || who > std::ssize(each)) return;
    int& entry = who == 0 ? all : each[who - 1];
    if (who == 0 && value == -1)
        entry = -1;
    else if (entry != -1)
        entry += value;
}

std::string BagSummary::Friendship::Certain() const {
    std::string name = all == -1 ? "ランダム" : "";
    // A certain companion replaces the random label, and the last one found wins.
    for (int id = 0; id < std::ssize(each); ++id)
        if (each[id] == -1) name = CompanionName(id);
    return name;
}

// Prints the entries as they are, markers included, so it is meant for when Certain is empty.
std::string BagSummary::Friendship::Chances() const {
    return format("{}（道中補正：{}%)", Joined(each, " ", [](int chance) { return format("{}%", chance); }),
                  all);
}

std::string BagSummary::Text() const {
    const auto slot = [](int id) { return id == -1 ? "(なし)" : NameIn(Tables().ItemDB, id); };
    return Coloured("orange", format("【装備：{}】", Joined(bag, ",", slot))) + "\n" + HpText() + AreaText() +
           format("\n逸品/名物補正： +{} （{}/{}）", itemBonus, Define::COLLECT_PER[0] + itemBonus,
                  itemBonus + Define::SPECIALTY_PER) +
           WayText() + FriendshipText();
}

std::string BagSummary::HpText() const {
    // With H_UP 20 and H_UP_RND 10 the bonus reads "20 ~ 30", and the HP itself is the same range
    // raised by BASE_HP.
    const auto range = [this](int from) {
        return hpRange == 0 ? std::to_string(from) : format("{} ~ {}", from, from + hpRange);
    };
    return format(" HP：{}(+{}%)", range(hp), range(hp - Define::BASE_HP));
}

std::string BagSummary::AreaText() const {
    std::string text = "\nエリア補正(+新)：";
    // A campaign item's value is the id of a node in its package.
    const auto campaign = std::ranges::find_if(areas, Define::IsPackageContent);
    // A campaign area replaces the whole list of percentages.
    if (campaign != areas.end()) return text + Coloured("red", format("【 専用エリア：{} 】", *campaign));

    // Stops before the last entry, which is the new area's and follows in brackets.
    for (std::size_t i = 0; i + 1 < areas.size(); ++i) text += AreaEntry(areas[i]);
    return text + format("(+{})", AreaEntry(areas.back()));
}

std::string BagSummary::WayText() const {
    std::string text = "\n移動補正(All)： ";
    for (int way = 0; way + 1 < std::ssize(ways); ++way)
        text += Coloured(TripTexts::ColorOf(Node::WayType{way}), format("{}% ", ways[way]));
    text += format("({})\n道具グレード：", Coloured("white", format("{}% ", ways.back())));
    // The grades have no slot for the way type 0, so the colours count from 1 while the grades
    // start at index 0.
    for (int way = 1; const int grade : grades)
        text += format(" {},", Coloured(TripTexts::ColorOf(Node::WayType{way++}), std::to_string(grade)));
    return text;
}

std::string BagSummary::FriendshipText() const {
    std::string text = "\n道連れ率";
    if (const std::string certain = friendship.Certain(); !certain.empty()) {
        text += format("：<color=red>【初期地点確定】{}</color>\n", certain);
    } else {
        std::vector<std::string> names;
        for (int id = 0; id < std::ssize(friendship.each); ++id) names.push_back(CompanionName(id));
        text += format("[{}]：{}", Joined(names, " "), friendship.Chances());
    }
    // What follows repeats the seasonal share on its own, which only exists in a season.
    if (season == Package::Season::NONE) return text;

    const std::string certain = seasonalFriendship.Certain();
    return text +
           format("\n<color=grey>（ {} 補正値：{}）</color>\n", season,
                  certain.empty() ? seasonalFriendship.Chances() : format("：【初期地点確定】{}\n", certain));
}
