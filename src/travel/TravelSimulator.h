// Plans the frog's trips, and moves it through its round of resting, travelling and drifting.
//
// A trip is decided whole before the frog sets out, from what is in the bag, and then exists only as timed
// events. The planner keeps nothing between calls. Each group of operations has its own source file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/master/Enums.h"
#include "data/save/SubRecords.h"
#include "platform/scene/Component.h"

struct TripHaul;

class TravelSimulator : public Component {
public:
    // The cost of a node that no way leads to.
    static constexpr int Unreached = 99999999;
    static constexpr int NoTraveler = -1;

    struct ItemEffect {
        Item::EffectType type{};
        Item::EffectElm elm{};
        int value = 0;
    };

    // A node of an area's graph. The four edge lists are parallel; costs are minutes.
    struct DNode {
        int nodeId = 0;
        std::vector<int> edges_to, edges_cost;
        Node::NodeType nodeType{};
        std::vector<int> edges;
        std::vector<Node::WayType> edges_type;
        // The result of a search: its cost, and the nodes from its start up to the one before this.
        int cost = Unreached;
        std::vector<int> route;
    };
    using Graph = std::vector<DNode>;

    struct Travel {
        int cost = 0;
        // From the start to the goal; a detour is walked out and back.
        std::vector<int> route;
        // The via points, in the order of their visits.
        std::vector<int> pathNode;
        // Per node of the route.
        std::vector<Node::NodeType> nodeType;
        // Per step from one node of the route to the next.
        std::vector<int> edgeRoute;
        std::vector<Node::WayType> edgeType;
        std::vector<int> edgeCost;
    };

    // Manual takes the caller's via points. Real trips use NONE.
    NAMED_MEMBER_ENUM(TestMode, NONE = -1, Manual, SemiAuto, Auto, MODE_MAX);
    NAMED_MEMBER_ENUM(EventCode, NONE = -1, START, GOAL, TimeUp, Arrival, Rest, RestComplete, Camp, Shortcut,
                      Encount, Picture_Normal, Picture_Tools, Picture_Unique, Traveler, Event_MAX);

    // A step of a trip's timeline.
    struct Event {
        // Minutes since the step before.
        int time = 0;
        EventCode code = EventCode::NONE;
        // The edge of a picture, the companion of Traveler, 0 for a rest, and otherwise a node.
        int val = 0;

        bool operator==(const Event&) const = default;
    };

    // TripRoutes.cpp
    static std::vector<ItemEffect> getBagItemEffect(Item::EffectType type);
    static std::vector<ItemEffect> getBagItemEffect(std::initializer_list<Item::EffectType> types);
    static Graph getDNode(std::string_view area);
    static DNode Dijkstra(const Graph& refNODE, int startNodeId, int goalNodeId);
    static std::vector<std::vector<int>> Permutation_int(const std::vector<int>& list);
    // The cheapest route that takes in every via point.
    static Travel MoveCheck(const Graph& refNODE, int startNodeId, int goalNodeId,
                            const std::vector<int>& pathNode);
    static std::vector<int> getDetour(const Graph& refNODE, const std::vector<int>& route, int detourCnt,
                                      const std::vector<int>& excludeNode);
    static int getStart(int goalNodeId);
    static Travel TestTravel(TestMode MODE, std::string_view area, int startNodeId, int goalNodeId,
                             std::vector<int> pathNode = {});

    // TripChoices.cpp. addTime and fixTime are seconds from the current load.
    static int GetStartTraveler();
    static int getGoal(int travelerId, int addTime) { return getGoal("", travelerId, addTime); }
    static int getGoal(std::string_view areaFix, int travelerId, int addTime);
    // Per area: whether it still hides something.
    static std::vector<bool> get_UndevelopedArea();
    static bool Check_Detection(std::string_view code, int val, int travelerId, int fixTime);

    // TripFinds.cpp. The clover as CloverEntry, the raffle tickets as TicketEntry, and then each item found.
    static constexpr int CloverEntry = -1, TicketEntry = -2;
    static std::vector<ItemListFormat> getItem(const std::vector<int>& refRouteNode);
    // What such a list brings home.
    static TripHaul HaulOf(const std::vector<ItemListFormat>& found);

    // TripTimeline.cpp. A timeline always ends with GOAL or TimeUp.
    static std::vector<Event> getEvt(const Travel& refTravel, int travelerId);
    static std::vector<Event> restCheck(int refHP, int refcost);

    // TripPlan.cpp. Adds the events of a trip that begins in addTime seconds. With -1 the goal is drawn.
    static void GoTravel(int addTime, int _goalNodeId = -1);

    // TripCycle.cpp. Proc follows EventTimerManager::Proc in each load.
    static void Proc(int timeSpan);
    // Plans anew after the player has packed.
    static void StandByTravel();
    // Fills the bag from the desk. False when there is no lunch in either.
    static bool ResetBag();
    static void SetReturnState();
    static void SetDriftState();

    // ReturnNotification.cpp
    static void UpDateNotification();
    // Leaves the notification to the debug tools.
    static inline bool DebugTest_Notification = false;
};
