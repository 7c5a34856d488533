/*
 * Answers the trip planner's small questions from the master tables, the packed bag and the
 * running season, and builds the events that it schedules.
 */
#include "travel/Planning.h"

#include "travel/LocalEventManager.h"

namespace Planning {
namespace {

// A way without a tool of its own falls back to E_NORMAL.
Item::EffectElm ToolFor(Node::WayType way) {
    switch (way) {
        case Node::WayType::Mountain: return Item::EffectElm::E_MOUNTAIN;
        case Node::WayType::Sea: return Item::EffectElm::E_SEA;
        case Node::WayType::Cave: return Item::EffectElm::E_CAVE;
        case Node::WayType::Snow: return Item::EffectElm::E_SNOW;
        case Node::WayType::Heat: return Item::EffectElm::E_HEAT;
        default: return Item::EffectElm::E_NORMAL;
    }
}

}  // namespace

// With weights 30, 50 and 20, a roll of 45 passes the first, becomes 15 and falls on the second,
// so the result is 1. A roll of 100 gives -1. A weight of 0 is never hit by a roll from 0 up.
int WeightHit(const std::vector<int>& weights, int roll) {
    for (int i = 0; i < std::ssize(weights); ++i) {
        if (roll < weights[i]) return i;
        roll -= weights[i];
    }
    return -1;
}

int PrefectureOf(int nodeId) {
    const NodeDataFormat* node = Tables().NodeDB.Find(nodeId);
    return node ? node->pathId : -1;
}

bool InCampaign(const TravelSimulator::ItemEffect& promo) {
    return Define::PackageOf(promo.value) == SuperGameMaster::remortMgr->GetEventID();
}

std::vector<int> ToolsLevels(Node::WayType way) {
    std::vector<int> levels;
    for (const auto& effect : TravelSimulator::getBagItemEffect(Item::EffectType::EVT_WAY))
        if (effect.elm == ToolFor(way)) levels.push_back(effect.value);
    return levels;
}

int ToolsLevel(Node::WayType way) {
    // Starting from 0 gives the result for a bag without a matching tool.
    int best = 0;
    for (const int level : ToolsLevels(way)) best = std::max(best, level);
    return best;
}

// The id of -1 is replaced when the event enters a list. The values are moved into the event, not
// copied again.
EventTimerFormat WaitingEvent(TimerEvent::Type type, int timeSpanSec, int evtId, std::vector<int> values) {
    return {.id = -1,
            .timeSpanSec = timeSpanSec,
            .activeTime = -1,
            .evtType = type,
            .evtId = evtId,
            .evtValue = std::move(values),
            .addTime = SaveDataFormat::Never(),
            .trigger = true};
}

}  // namespace Planning
