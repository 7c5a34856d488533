// Who goes along, and where the trip leads.
#include <numeric>

#include "foundation/util/Indexes.h"
#include "travel/Planning.h"

using namespace Planning;

namespace {

using Item::EffectElm;
using ItemEffect = TravelSimulator::ItemEffect;

// In place of a weight, these make a choice certain. The second wins over the first.
constexpr int Forced = -1, ForcedFirst = -2;
// The goal that getGoal returns when no candidate is left or the weights add up to nothing.
constexpr int FallbackGoal = 1;

// The base id of the seasonal area that the first fitting A_PROMO effect leads to.
template <class OutOfSeason>
std::optional<int> CampaignArea(const std::vector<ItemEffect>& effects, OutOfSeason outOfSeason) {
    // The first fitting area stays; later ones are only logged. An effect out of season goes to
    // the callback, and the search continues.
    std::optional<int> chosen;
    for (const auto& effect : effects) {
        if (effect.elm != EffectElm::A_PROMO) continue;
        const int area = Tables().get_NodeDB_AreaIndex_forId(effect.value);
        if (!InCampaign(effect))
            outOfSeason(effect);
        else if (area != -1 && !chosen)
            chosen = area;
        else if (area != -1)
            Journal::Warning(
                "[TravelSimulator] A_PROMO が複数指定されたため、キャンセルしました。"
                "お守り以外に効果が付与されている可能性があります。： exArea = {} / ( new = {} )",
                *chosen, area);
    }
    return chosen;
}

Package::Season PackedSeason(const std::vector<ItemEffect>& effects) {
    const auto area = CampaignArea(effects, [](const ItemEffect&) {
        if (!Define::SHORT_DEBUGLOG) Journal::Warning("キャンペーン外のエリア指定のため、季節効果キャンセル");
    });
    const auto package = area ? Tables().get_PackageDB_forId(*area) : std::nullopt;
    return package ? package->season : Package::Season::NONE;
}

// The none element of each friendship group stands for no particular companion.
constexpr int AnyCompanion = -1;

// The companion that a friendship effect is about. Nothing for other effects, and for those of another
// season.
std::optional<int> CompanionOf(EffectElm element, Package::Season season) {
    using enum Item::EffectElm;
    const auto within = [element](EffectElm none, EffectElm last) -> std::optional<int> {
        if (element < none || element > last) return std::nullopt;
        // Relies on the enum listing the companions right after the none element, in the order of
        // their ids: none gives -1, the next element 0, the one after it 1.
        return static_cast<int>(element) - static_cast<int>(none) + AnyCompanion;
    };
    // Plain friendship effects count all year. The seasonal ones need a bag whose campaign area
    // belongs to that season.
    if (const auto companion = within(F_NONE, F_2)) return companion;
    if (season == Package::Season::WINTER) return within(F_NONE_WINTER, F_2_WINTER);
    if (season == Package::Season::SUMMER) return within(F_NONE_SUMMER, F_2_SUMMER);
    return std::nullopt;
}

// How strongly the bag draws the frog to each area, in percent.
class AreaWeights {
public:
    explicit AreaWeights(const std::vector<ItemEffect>& effects)
        : areas(Tables().count_NodeDB_Area(), Neutral) {
        for (const auto& effect : effects) {
            // Area elements follow A_EAST in the order of the areas, so the difference is an
            // index. Elements of other kinds fall outside the list and are passed over.
            const int area = static_cast<int>(effect.elm) - static_cast<int>(EffectElm::A_EAST);
            if (effect.elm == EffectElm::A_NEW_AREA)
                Apply(newGround, effect.value);
            else if (LocalApplication::Util::IsValidIndex(areas, area))
                Apply(areas[area], effect.value);
        }
        // This waits until all effects are summed, and passes on only what lies above or below
        // neutral: 130 adds 30 to each new area. A forced -1 becomes -101, which takes an area
        // still at 100 to -1, the forced mark itself.
        if (newGround != Neutral) FavourNewGround(newGround - Neutral);
    }

    // Nothing for a goal that a forced area rules out.
    std::optional<int> Weigh(int goalId, int weight) const {
        const int area = Tables().search_NodeDB_AreaIndex_forId(goalId);
        // A goal outside the areas keeps its weight, even when some area is forced.
        if (area == -1) return weight;
        // ForcedFirst is tried before Forced, so one area with the stronger mark shuts out those
        // with the weaker. Checking newGround as well keeps the rule in force when no area carries
        // the mark.
        for (const int mark : {ForcedFirst, Forced})
            if (newGround == mark || Contains(areas, mark))
                return areas[area] == mark ? std::optional(weight) : std::nullopt;
        // A percentage, rounded down: weight 7 in an area at 50 becomes 3. Areas pushed below zero
        // count as 0.
        return areas[area] == Neutral ? weight : std::max(0, static_cast<int>(weight * areas[area] * 0.01));
    }

private:
    static constexpr int Neutral = 100;

    // A forced mark is never added to. Forced may replace a plain percentage but not ForcedFirst,
    // so the order of the effects does not matter between the two.
    static void Apply(int& weight, int value) {
        if (value == ForcedFirst || (value == Forced && weight != ForcedFirst))
            weight = value;
        else if (weight != Forced && weight != ForcedFirst)
            weight += value;
    }

    void FavourNewGround(int add) {
        const auto isNew = TravelSimulator::get_UndevelopedArea();
        for (int area = 0; area < std::ssize(areas); ++area) {
            if (!isNew[area]) continue;
            Trace("[TravelSimulator] 未探索エリア判定：{} / addEffect：{}",
                  Tables().get_NodeDB_AreaName(area), add);
            Apply(areas[area], add);
        }
    }

    // Per area, a percentage or one of the forced marks.
    std::vector<int> areas;
    int newGround = Neutral;
};

struct Candidate {
    // Points into the master table, which owns the goal.
    const NodeGoalDataFormat* goal;
    int weight;
};

std::vector<Candidate> GoalsThatTheBagDrawsTo() {
    std::vector<Candidate> candidates;
    for (const auto& goal : Tables().NGoalDB.data) candidates.push_back({&goal, 0});

    const auto bag = SuperGameMaster::GetBagList();
    for (int slot = 0; slot < std::ssize(bag); ++slot) {
        // The table may have a column, for item -1, that weighs going without a tool.
        if (bag[slot] == -1 && Define::BagItem{slot} < Define::BagItem::Tool_1) continue;
        // The columns run parallel to the goal table, so no candidate may be removed before all
        // slots are added. Weights of 20 and -5 from two items make 15.
        if (const auto column = Tables().getList_NodeGoalItemPer(bag[slot]))
            for (std::size_t i = 0; i < candidates.size(); ++i) candidates[i].weight += (*column)[i];
    }
    std::erase_if(candidates, [](const Candidate& candidate) { return candidate.weight <= 0; });
    return candidates;
}

// The end is exclusive, which lets callers pass the start of the next area.
void KeepIds(std::vector<Candidate>& candidates, int first, int end) {
    std::erase_if(candidates, [=](const Candidate& c) { return c.goal->id < first || c.goal->id >= end; });
}

// A fixed area wins over a campaign, and a campaign over the percentages. The campaign is looked
// up in any case, so its log lines appear even when areaFix decides.
void ApplyAreaRule(std::vector<Candidate>& candidates, std::string_view areaFix) {
    const auto effects = TravelSimulator::getBagItemEffect(Item::EffectType::AREA_DECIDE);
    const auto campaign = CampaignArea(effects, [](const ItemEffect& effect) {
        Journal::Info(
            "[TravelSimulator] キャンペーン期間外の A_PROMO "
            "アイテムが使用されたため、エリア指定効果はキャンセルされました：{}",
            effect.value);
    });
    const auto& db = Tables();
    if (campaign)
        Journal::Info("[TravelSimulator] 専用 MAP が選択されました：{} ({})",
                      db.get_NodeDB_AreaName_forId(*campaign), *campaign);

    if (!areaFix.empty()) {
        KeepIds(candidates, db.get_NodeDB_AreaIndex_forName(areaFix),
                db.get_NodeDB_AreaIndex_Next_forName(areaFix));
    } else if (campaign) {
        // The base id stands for the area itself, so the goals start one after it.
        KeepIds(candidates, *campaign + 1, db.get_NodeDB_AreaIndex_Next_forId(*campaign));
    } else {
        // Goals of seasonal packages are open only through a campaign or a fixed area.
        std::erase_if(candidates, [](const Candidate& c) { return Define::IsPackageContent(c.goal->id); });
        const AreaWeights areas(effects);
        // The exchange empties the list while the loop walks the old one, so the goals that pass
        // can be put straight back.
        for (const auto& [goal, weight] : std::exchange(candidates, {}))
            if (const auto weighed = areas.Weigh(goal->id, weight)) candidates.push_back({goal, *weighed});
    }
}

// AND joins a condition to the next; anything else ends a group, and one group that holds is enough.
bool ConditionsHold(const NodeGoalDataFormat& goal, int travelerId, int addTime) {
    // A goal without conditions is open to everyone. guideCode, guideVal and andOr are parallel
    // lists.
    bool anyGroup = goal.guideCode.empty(), group = true;
    for (std::size_t i = 0; i < goal.guideCode.size(); ++i) {
        group &= TravelSimulator::Check_Detection(goal.guideCode[i], goal.guideVal[i], travelerId, addTime);
        // Closing a group resets it for the next. For A AND B OR C with only B failing, the first
        // group fails, but C forms a second one that holds.
        if (goal.andOr[i] != Node::AND_OR::AND) anyGroup |= std::exchange(group, true);
    }
    return anyGroup;
}

}  // namespace

int TravelSimulator::GetStartTraveler() {
    // The area effects are needed too, since the season comes from an A_PROMO effect among them.
    const auto effects = getBagItemEffect({Item::EffectType::FRIENDSHIP, Item::EffectType::AREA_DECIDE});
    const auto season = PackedSeason(effects);

    // The table's last row is the frog itself.
    std::vector<int> weights(std::max(0, Tables().PCharaDB.Count() - 1));
    int total = 0;
    // Once it reaches -1, by one forcing effect or by adding up to it, anyone may be the one forced along.
    int noneSum = 0;
    bool certain = false;
    for (const auto& effect : effects) {
        const auto companion = CompanionOf(effect.elm, season);
        // Effects for a companion without a row in the table are skipped, which keeps the index
        // below in range.
        if (!companion || *companion >= std::ssize(weights)) continue;
        certain |= effect.value == Forced;
        if (*companion == AnyCompanion) {
            noneSum = noneSum == Forced || effect.value == Forced ? Forced : noneSum + effect.value;
        } else if (int& weight = weights[*companion]; effect.value == Forced) {
            weight = Forced;
        } else {
            // A companion once forced stays so, whatever other effects add.
            if (weight != Forced) weight += effect.value;
            total += effect.value;
        }
    }

    // Drawing from at least 100 leaves room for going alone: weights of 30 and 20 cover only half
    // of the range. Above 100 in total, the weights share the whole draw.
    if (!certain || weights.empty()) return WeightHit(weights, Draw(std::max(100, total)));

    // Never empty here: certain means that some forcing effect was met, and its mark stays in
    // noneSum or in a weight.
    std::vector<int> forced;
    for (int companion = 0; companion < std::ssize(weights); ++companion)
        if (noneSum == Forced || weights[companion] == Forced) forced.push_back(companion);
    return TakeAny(forced);
}

// Goals are narrowed by the bag, the area and their conditions before one is drawn. The conditions
// ask about the companion, so that has to be settled first.
int TravelSimulator::getGoal(std::string_view areaFix, int travelerId, int addTime) {
    auto candidates = GoalsThatTheBagDrawsTo();
    ApplyAreaRule(candidates, areaFix);

    std::vector<int> goals, weights;
    for (const auto& [goal, weight] : candidates) {
        if (!ConditionsHold(*goal, travelerId, addTime)) {
            Journal::Warning("[TravelSimulator] 条件に合わない目的地を削除： id={}", goal->id);
            continue;
        }
        goals.push_back(goal->id);
        weights.push_back(weight);
    }

    const int total = std::reduce(weights.begin(), weights.end());
    // An empty list sums to 0 and ends here as well, so the draw below has at least one goal with
    // weight.
    if (total <= 0) {
        Journal::Error("[TravelSimulator] 目的地が見つからなかったため、名古屋城を返します：(fixArea = {})",
                       areaFix);
        return FallbackGoal;
    }
    const int roll = Draw(total);
    // With weights 45, 15 and 40, a roll of 50 passes the first goal and lands on the second.
    const int goal = goals[WeightHit(weights, roll)];
    Journal::Info("[TravelSimulator] 目的地を取得しました：{} ( {} ) ", goal, roll);
    return goal;
}

// Collectibles set the standard as long as any area lacks one; only then do specialties count.
std::vector<bool> TravelSimulator::get_UndevelopedArea() {
    const std::vector<bool> none(Tables().count_NodeDB_Area(), false);
    auto lacksCollectible = none, lacksSpecialty = none;
    for (const auto& prefecture : Tables().NPrefDB.data) {
        const int area = Tables().search_NodeDB_AreaIndex_forId(prefecture.id);
        if (area == -1) continue;
        // -1 marks a prefecture without a collectible, which cannot leave its area incomplete.
        if (prefecture.collectionId != -1 && !SuperGameMaster::FindCollection(prefecture.collectionId))
            lacksCollectible[area] = true;
        if (!std::ranges::all_of(prefecture.specialtyId, SuperGameMaster::FindSpecialty))
            lacksSpecialty[area] = true;
    }

    if (lacksCollectible != none) {
        Trace("[TravelSimulator] 未探索エリア基準：いっぴん");
        return lacksCollectible;
    }
    if (lacksSpecialty != none) {
        Trace("[TravelSimulator] 未探索エリア基準：めいぶつ");
        return lacksSpecialty;
    }
    Trace("[TravelSimulator] 未探索エリア基準：なし");
    // With everything found, all areas count as new, so an effect for new areas favours them alike
    // instead of ruling them all out.
    return std::vector<bool>(none.size(), true);
}

// The bag is read as it is now, so it has to be packed before the conditions are checked.
bool TravelSimulator::Check_Detection(std::string_view code, int val, int travelerId, int fixTime) {
    if (code == "_ITEM") return Contains(SuperGameMaster::GetBagList(), val);
    if (code == "_NOT_ITEM") return !Contains(SuperGameMaster::GetBagList(), val);
    if (code == "_ACHIEVE") return SuperGameMaster::CheckAchieveFlag(val);
    // 0 asks for a trip alone, 1 for one with any companion.
    if (code == "_TRAVELER") return val == (travelerId == NoTraveler ? 0 : 1);
    if (code == "_TRAVELER_ID") return travelerId == val;
    if (code == "_NOT_TRAVELER_ID") return travelerId != val;
    if (code == "_HALF") {
        // The month is that of the planned time, not of the load: two days added to a load on 30
        // September give October, so half 2. April to September are half 1.
        const int month = SuperGameMaster::Get_LoadDeviceTime().AddSeconds(fixTime).Split().month;
        return val == (month >= 4 && month <= 9 ? 1 : 2);
    }
    Journal::Error("[TravelSimulator] 不明な入手条件が検出されました！　{} / {}", code, val);
    // An unknown code counts as not met, so it fails its whole group.
    return false;
}
