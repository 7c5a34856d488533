// The graph of an area, and the way through it.
#include <fmt/format.h>

#include <array>
#include <cmath>
#include <map>

#include "data/Saturating.h"
#include "travel/Planning.h"

using namespace Planning;

namespace {

using DNode = TravelSimulator::DNode;
using Graph = TravelSimulator::Graph;
using Travel = TravelSimulator::Travel;

// The percentage of its time that each kind of way takes with the packed items.
class Speeds {
public:
    // Effects on the same way multiply instead of adding up, with rounding after each one: two
    // items of 20 take 100 to 80 and then to 64, not to 60.
    Speeds() {
        ways.fill(100);
        for (const auto& effect : TravelSimulator::getBagItemEffect(Item::EffectType::WAY_SPEED))
            if (int* percent = PercentFor(effect.elm))
                *percent = static_cast<int>(std::nearbyint((100 - effect.value) * *percent * 0.01));
    }

    // Gear for a hard way shortens only what that way adds.
    int Minutes(const NodeEdgeDataFormat& edge) const {
        // With a time of 60, a plusTime of 30, 80% for the way and 90% overall, a hard way costs
        // (24 + 60) * 0.9 = 75.6, cut to 75 minutes. A plain way has no surcharge, so its
        // percentage applies to the whole time.
        const double share = ways[static_cast<int>(edge.wayType)] * 0.01;
        const double minutes =
            edge.wayType == Node::WayType::NONE ? share * edge.time : share * edge.plusTime + edge.time;
        return static_cast<int>(minutes * (all * 0.01));
    }

    void Log() const {
        Trace(
            "[TravelSimulator] 移動補正：全体({}% 通常({}%) / 山({}%) / 海({}%) / 洞窟({}%) / 雪道({}%) / "
            "熱帯({}%)",
            all, ways[0], ways[1], ways[2], ways[3], ways[4], ways[5]);
    }

private:
    int* PercentFor(Item::EffectElm element) {
        using enum Item::EffectElm;
        if (element == W_ALL) return &all;
        // The order has to match the numbers of Node::WayType, because the position found here
        // indexes the same array that Minutes reads by way type.
        constexpr std::array ByWayType{W_NONE, W_MOUNTAIN, W_SEA, W_CAVE, W_SNOW, W_HEAT};
        const auto found = std::ranges::find(ByWayType, element);
        return found == ByWayType.end() ? nullptr : &ways[found - ByWayType.begin()];
    }

    std::array<int, static_cast<int>(Node::WayType::_WayTypeMax) + 1> ways{};
    int all = 100;
};

// Turns a table row into a graph node. The four edge lists grow together, so one index describes
// one edge in all of them. A node without connections stays in the graph with no edges.
DNode MakeNode(const NodeDataFormat& row, const Speeds& speeds) {
    DNode node;
    node.nodeId = row.id;
    node.nodeType = row.type;
    const NodeConnectDataFormat* connections = Tables().NConnectDB.Find(row.id);
    if (!connections) return node;
    for (const int edgeId : connections->edge) {
        const NodeEdgeDataFormat* edge = Tables().NEdgeDB.Find(edgeId);
        // An edge counts if it has exactly two ends and this node is one of them. The other end is
        // then the neighbour, whichever way round the row lists them.
        if (!edge || edge->plug.size() != 2 || !Contains(edge->plug, row.id)) continue;
        node.edges_to.push_back(edge->plug[edge->plug[0] == row.id ? 1 : 0]);
        node.edges_cost.push_back(speeds.Minutes(*edge));
        node.edges_type.push_back(edge->wayType);
        node.edges.push_back(edgeId);
    }
    return node;
}

// Turns a node id into an index of the graph, or -1 if the area has no such node. Edges may name
// nodes outside the graph, so callers check for -1.
int PositionOf(const Graph& graph, int nodeId) {
    const auto found = std::ranges::find(graph, nodeId, &DNode::nodeId);
    return found == graph.end() ? -1 : static_cast<int>(found - graph.begin());
}

// The cheapest known way to a node; `from` is a position in the graph.
struct Mark {
    int cost = TravelSimulator::Unreached;
    int from = -1;
};

// Dijkstra's search over positions in the graph. It settles the cheapest open node again and
// again, and each mark remembers where its node was reached from, so the way can be read backwards
// from the goal.
std::vector<Mark> Explore(const Graph& graph, int start, int goal) {
    std::vector<Mark> marks(graph.size());
    std::vector<bool> settled(graph.size());
    marks[start].cost = 0;
    std::vector open{start};
    while (!open.empty()) {
        const auto nearest = std::ranges::min_element(open, {}, [&](int at) { return marks[at].cost; });
        const int at = *nearest;
        open.erase(nearest);
        // The goal is the cheapest open node at this point, so with costs of zero or more no later
        // path could improve it. Marks of other nodes may be unfinished.
        if (at == goal) break;
        settled[at] = true;

        const DNode& node = graph[at];
        for (std::size_t edge = 0; edge < node.edges_to.size(); ++edge) {
            const int next = PositionOf(graph, node.edges_to[edge]);
            const int cost = marks[at].cost + node.edges_cost[edge];
            if (next == -1 || settled[next] || cost >= marks[next].cost) continue;
            // A node enters the open list on its first visit; later finds just lower its mark.
            // With A-B at 5, A-C at 2 and C-B at 2, B is opened at 5 from A and then lowered to 4
            // from C, without a second entry.
            if (marks[next].from == -1) open.push_back(next);
            marks[next] = {cost, at};
        }
    }
    return marks;
}

// The ways between the stops of one route, each searched once.
class Legs {
public:
    Legs(const Graph& graph, int start, int goal, const std::vector<int>& via)
        : graph(graph), start(start), goal(goal) {
        // Fills in both directions between each pair of stops from one search. Edges cost the same
        // both ways, so the way back is the way out reversed, and the orders tried later agree on
        // the path even where several are equally cheap.
        for (auto from = via.begin(); from != via.end(); ++from)
            for (auto to = from + 1; to != via.end(); ++to)
                known.try_emplace({*to, *from}, Reversed(Between(*from, *to)));
    }

    Travel Through(const std::vector<int>& via) {
        Travel travel;
        travel.pathNode = via;
        // Captured by reference and moved on by walkTo, so the final walkTo(goal) starts at the
        // last stop, or at the start if there are no stops.
        int at = start;
        const auto walkTo = [&](int stop) {
            const DNode& leg = Between(std::exchange(at, stop), stop);
            travel.cost = SaturatingAdd(travel.cost, leg.cost);
            // A leg's route leaves out its own end, since the next leg begins there. S > x > P and
            // P > G join as S, x, P, with G added once after the last leg.
            travel.route.insert(travel.route.end(), leg.route.begin(), leg.route.end());
        };
        std::ranges::for_each(via, walkTo);
        walkTo(goal);
        travel.route.push_back(goal);
        return travel;
    }

private:
    // The returned reference points into the map and survives later insertions, which std::map
    // guarantees.
    const DNode& Between(int from, int to) {
        const auto [leg, isNew] = known.try_emplace({from, to});
        if (isNew) leg->second = TravelSimulator::Dijkstra(graph, from, to);
        return leg->second;
    }

    static DNode Reversed(DNode leg) {
        if (leg.route.empty()) return leg;
        // A leg from A to B is held as nodeId B with the route A, x, y. The swap gives nodeId A
        // with B, x, y, and the reversal behind the front gives B, y, x.
        std::swap(leg.nodeId, leg.route.front());
        std::reverse(leg.route.begin() + 1, leg.route.end());
        return leg;
    }

    // Held by reference, so the graph has to outlive this object.
    const Graph& graph;
    int start, goal;
    std::map<std::pair<int, int>, DNode> known;
};

// Tries every order of the stops and keeps the first of the cheapest. If no order costs less than
// Unreached, the result has an empty route, which the timeline treats as giving up.
Travel CheapestOrder(Legs& legs, const std::vector<int>& via) {
    Travel best;
    best.cost = TravelSimulator::Unreached;
    for (const auto& order : TravelSimulator::Permutation_int(via))
        if (Travel tried = legs.Through(order); tried.cost < best.cost) best = std::move(tried);
    return best;
}

// Fills the lists that describe the route: one node type per node, and one entry per edge between
// neighbours. A route of 4 nodes gets 4 node types and 3 edges.
void Annotate(Travel& travel, const Graph& graph) {
    const DNode unknown;
    for (std::size_t i = 0; i < travel.route.size(); ++i) {
        const int position = PositionOf(graph, travel.route[i]);
        const DNode& node = position == -1 ? unknown : graph[position];
        travel.nodeType.push_back(node.nodeType);
        if (i + 1 == travel.route.size()) break;

        const auto edge = std::ranges::find(node.edges_to, travel.route[i + 1]) - node.edges_to.begin();
        const bool joined = edge < std::ssize(node.edges_to);
        // Neighbours on the route without a known edge still get an entry (-1, NONE, 0), so the
        // edge lists stay in step with the route.
        travel.edgeRoute.push_back(joined ? node.edges[edge] : -1);
        travel.edgeType.push_back(joined ? node.edges_type[edge] : Node::WayType::NONE);
        travel.edgeCost.push_back(joined ? node.edges_cost[edge] : 0);
    }
}

// A destination or a detour next to the node, looked for from a random edge onwards.
std::optional<int> SightBeside(const Graph& graph, int nodeId) {
    const int position = PositionOf(graph, nodeId);
    if (position == -1) return std::nullopt;
    const auto& neighbours = graph[position].edges_to;
    const int first = DrawIndex(neighbours);
    // Goes round the neighbours once, wrapping at the end: with 4 of them and a first of 2, the
    // order is 2, 3, 0, 1. Without neighbours the loop does not run.
    for (std::size_t turn = 0; turn < neighbours.size(); ++turn) {
        const int neighbour = PositionOf(graph, neighbours[(first + turn) % neighbours.size()]);
        if (neighbour == -1) continue;
        const DNode& node = graph[neighbour];
        if (node.nodeType == Node::NodeType::Goal || node.nodeType == Node::NodeType::Detour)
            return node.nodeId;
    }
    return std::nullopt;
}

}  // namespace

auto TravelSimulator::getBagItemEffect(Item::EffectType type) -> std::vector<ItemEffect> {
    std::vector<ItemEffect> effects;
    for (const int itemId : SuperGameMaster::GetBagList()) {
        // An id of -1 is passed over without a lookup, and ids missing from the item table are
        // skipped too.
        const ItemDataFormat* item = itemId == -1 ? nullptr : Tables().ItemDB.Find(itemId);
        if (!item) continue;
        for (std::size_t i = 0; i < item->effectType.size(); ++i)
            if (item->effectType[i] == type)
                effects.push_back({type, item->effectElm[i], item->effectValue[i]});
    }
    return effects;
}

// Effects come out grouped in the order of the types given, not in the order of the bag.
auto TravelSimulator::getBagItemEffect(std::initializer_list<Item::EffectType> types)
    -> std::vector<ItemEffect> {
    std::vector<ItemEffect> effects;
    for (const auto type : types) std::ranges::copy(getBagItemEffect(type), std::back_inserter(effects));
    return effects;
}

Graph TravelSimulator::getDNode(std::string_view area) {
    const Speeds speeds;
    const auto& rows = Tables().NodeDB.data;
    const int nextBase = Tables().get_NodeDB_AreaIndex_Next_forName(area);
    Graph graph;
    // The rows of an area lie together in the table: reading starts at the area's base id and
    // stops at the base id of the next area, or at the end of the table.
    for (auto row = std::ranges::find(rows, Tables().get_NodeDB_AreaIndex_forName(area), &NodeDataFormat::id);
         row != rows.end() && row->id != nextBase; ++row)
        graph.push_back(MakeNode(*row, speeds));
    Trace("[TravelSimulator] 接続先ノードを取得：{}", graph.size());
    speeds.Log();
    return graph;
}

// Gives the goal in nodeId and the way to it in route, with the start but without the goal: A > B
// > C is nodeId C with the route A, B. An empty route alone does not mean failure, because a start
// that equals the goal has one too, at cost 0.
DNode TravelSimulator::Dijkstra(const Graph& refNODE, int startNodeId, int goalNodeId) {
    const int start = PositionOf(refNODE, startNodeId), goal = PositionOf(refNODE, goalNodeId);
    DNode result;
    result.nodeId = goalNodeId;
    if (start != -1 && goal != -1) {
        const auto marks = Explore(refNODE, start, goal);
        result.nodeType = refNODE[goal].nodeType;
        result.cost = marks[goal].cost;
        // Follows the marks back from the goal until the start, whose `from` is still -1, and then
        // turns the list round.
        for (int at = marks[goal].from; at != -1; at = marks[at].from)
            result.route.push_back(refNODE[at].nodeId);
        std::ranges::reverse(result.route);
    }
    Trace("[TravelSimulator] 計算処理が終わりました：( {} > {} )移動ノード：{} / {}{}({}) [cost:{}]",
          startNodeId, goalNodeId, result.route.size(), fmt::join(result.route, " > "),
          result.route.empty() ? "" : " > ", goalNodeId, result.cost);
    return result;
}

// Takes each element in turn as the first and puts it before all orders of the rest, so 3 stops
// give 6 orders. An empty list gives no orders at all, so MoveCheck handles fewer than two stops
// without it.
std::vector<std::vector<int>> TravelSimulator::Permutation_int(const std::vector<int>& list) {
    if (list.size() == 1) return {list};
    std::vector<std::vector<int>> orders;
    for (int i = 0; i < std::ssize(list); ++i) {
        std::vector<int> others = list;
        others.erase(others.begin() + i);
        for (auto& order : Permutation_int(others)) {
            order.insert(order.begin(), list[i]);
            orders.push_back(std::move(order));
        }
    }
    return orders;
}

Travel TravelSimulator::MoveCheck(const Graph& refNODE, int startNodeId, int goalNodeId,
                                  const std::vector<int>& pathNode) {
    Legs legs(refNODE, startNodeId, goalNodeId, pathNode);
    Travel travel = pathNode.size() < 2 ? legs.Through(pathNode) : CheapestOrder(legs, pathNode);
    Annotate(travel, refNODE);
    return travel;
}

std::vector<int> TravelSimulator::getDetour(const Graph& refNODE, const std::vector<int>& route,
                                            int detourCnt, const std::vector<int>& excludeNode) {
    std::vector<int> positions;
    // Draws until enough different positions are found. The second condition ends the loop on a
    // short or empty route, where the requested number could not be reached.
    while (std::ssize(positions) < detourCnt && positions.size() < route.size())
        if (const int position = DrawIndex(route); !Contains(positions, position))
            positions.push_back(position);

    std::vector<int> detours;
    for (const int position : positions) {
        const auto sight = SightBeside(refNODE, route[position]);
        // Two stops can lie beside the same sight, and some have none, so fewer detours than
        // requested may come back.
        if (sight && !Contains(excludeNode, *sight) && !Contains(detours, *sight)) detours.push_back(*sight);
    }
    Trace("[TravelSimulator] 寄り道候補を検索しました：{}  (要求数:{})", detours.size(), detourCnt);
    return detours;
}

// A TELEPORT effect with the value 1 starts the trip at the goal's prefecture; otherwise it starts
// at the base node of the goal's area.
int TravelSimulator::getStart(int goalNodeId) {
    bool teleports = false;
    for (const auto& effect : getBagItemEffect(Item::EffectType::TELEPORT)) {
        Trace("[TravelSimulator] TELEPORT：{}", effect.value);
        teleports |= effect.value == 1;
    }
    return teleports ? PrefectureOf(goalNodeId) : Tables().get_NodeDB_AreaIndex_forId(goalNodeId);
}

Travel TravelSimulator::TestTravel(TestMode MODE, std::string_view area, int startNodeId, int goalNodeId,
                                   std::vector<int> pathNode) {
    const Graph graph = getDNode(area);
    if (MODE == TestMode::NONE || MODE == TestMode::SemiAuto || MODE == TestMode::Auto) {
        const int prefecture = PrefectureOf(goalNodeId);
        // Automatic modes route twice. The first pass goes through the prefecture alone and shows
        // which nodes lie on the way; detours are picked beside those, and the last line then
        // routes through all the stops.
        const Travel direct = MoveCheck(graph, startNodeId, goalNodeId, {prefecture});
        pathNode = getDetour(graph, direct.route, Define::DetourMax, {startNodeId, goalNodeId, prefecture});
        // The prefecture is a stop like the detours, so the search for the cheapest order may move
        // it from the front. Every added stop multiplies the orders to try: 4 stops make 24.
        pathNode.insert(pathNode.begin(), prefecture);
    } else if (MODE != TestMode::Manual) {
        return {};
    }
    return MoveCheck(graph, startNodeId, goalNodeId, pathNode);
}
