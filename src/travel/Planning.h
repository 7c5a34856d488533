// Small things that the trip planner's source files share.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "platform/core/Journal.h"
#include "platform/device/Dice.h"
#include "travel/TravelSimulator.h"

namespace Planning {

inline const ScriptableDataBase& Tables() {
    return *SuperGameMaster::sDataBase;
}

// A line that only the debug program writes.
template <class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
    if (!Define::SHORT_DEBUGLOG) Journal::Info(format, std::forward<Args>(args)...);
}

// From 0 up to but not including the bound.
inline int Draw(int bound) {
    return Dice::Get().Range(0, bound);
}

template <class T>
int DrawIndex(const std::vector<T>& list) {
    return Draw(static_cast<int>(list.size()));
}

// Takes a random entry out of a list that is not empty.
template <class T>
T TakeAny(std::vector<T>& list) {
    const auto drawn = list.begin() + DrawIndex(list);
    T taken = std::move(*drawn);
    list.erase(drawn);
    return taken;
}

inline bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

// With the weights laid end to end, the position of the one that the roll falls on; -1 beyond the last.
int WeightHit(const std::vector<int>& weights, int roll);

// The node of the prefecture that a node lies in; -1 for an unknown node.
int PrefectureOf(int nodeId);

// Whether an A_PROMO effect leads to the area of the running season.
bool InCampaign(const TravelSimulator::ItemEffect& promo);

// The grades of the packed tools for a kind of way.
std::vector<int> ToolsLevels(Node::WayType way);

// The grade of the best packed tool for a kind of way, or 0.
int ToolsLevel(Node::WayType way);

// How much earlier than planned the frog sets out when the player has asked it to leave early: the whole
// planned trip moves forward by as much.
int EarlyDeparture(const SaveDataFormat& record);

// An event of a trip or a drift that, once due, waits until the player has seen it.
EventTimerFormat WaitingEvent(TimerEvent::Type type, int timeSpanSec, int evtId, std::vector<int> values);

}  // namespace Planning
