// The rows of the travel map. A node's id, rounded down to a multiple of Node::IdsPerArea, is the base id of
// its area and the id of that area's start node.
#pragma once

#include <string>
#include <vector>

#include "data/master/Enums.h"
#include "platform/core/Math.h"

namespace Node {

// The ids of nodes and edges alike are their area's base id plus a number within the area.
inline constexpr int IdsPerArea = 1000;
constexpr int AreaBaseOf(int id) {
    return id / IdsPerArea * IdsPerArea;
}
constexpr int NumberInArea(int id) {
    return id % IdsPerArea;
}

}  // namespace Node

struct NodeDataFormat {
    int id = 0;
    Node::NodeType type{};
    // The node of the prefecture that this one lies in.
    int pathId = 0;
    std::string picTag;
};

struct NodeConnectDataFormat {
    int id = 0;
    Vec2 pos{};
    std::vector<int> edge;
};

struct NodeEdgeDataFormat {
    int id = 0;
    // The two nodes that it joins.
    std::vector<int> plug;
    Node::WayType wayType{};
    // Minutes; plusTime is what a hard way adds.
    int time = 0, plusTime = 0;
    // The postcards of this edge, and their chances in percent.
    std::string normalTag, toolsTag, uniqueTag;
    int nTagPer = 0, tTagPer = 0, uTagPer = 0;
    // The companion who may be met here.
    std::string enc_name;
    int enc_per = 0;
};

struct NodeGoalDataFormat {
    int id = 0;
    // Parallel: each position is one condition on the destination.
    std::vector<std::string> guideCode;
    std::vector<int> guideVal;
    std::vector<Node::AND_OR> andOr;
    // Per item of the table's rowItemId: how strongly it draws the frog here.
    std::vector<int> itemPer;
};

// What can be found in a prefecture.
struct NodeItemDataFormat {
    int id = 0;
    // Added to the chances of the collectible and of a specialty.
    int fixCol = 0, fixSpe = 0;
    // -1 for none.
    int collectionId = 0;
    // Item ids, and their weights.
    std::vector<int> specialtyId, specialtyPer;
};

// What belongs to a prefecture.
struct NodePrefDataFormat {
    int id = 0;
    // -1 for none.
    int collectionId = 0;
    std::vector<int> specialtyId;
};
