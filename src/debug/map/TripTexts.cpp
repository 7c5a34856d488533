/*
 * Turns table rows and the planner's results into coloured text for the map panel. The four public
 * functions each assemble one text from the small helpers above them, looking names up in
 * Planning's tables. They keep no state, and the trip and its rolls come in from the caller. Node
 * and edge ids are mostly written as an area base once, followed by the numbers within that area.
 */
#include "debug/map/TripTexts.h"

#include "data/master/MapRows.h"
#include "debug/DebugText.h"
#include "travel/Planning.h"

namespace TripTexts {
namespace {

using namespace DebugText;
using fmt::format;
using Planning::Tables;
using Travel = TravelSimulator::Travel;
using Code = TravelSimulator::EventCode;

std::string BaseOf(int id) {
    return format("({}+) ", Node::AreaBaseOf(id));
}

std::string ItemNames(const std::vector<int>& ids) {
    return Joined(ids, ",", [](int id) { return NameIn(Tables().ItemDB, id); });
}

std::string DescribePrefecture(const NodePrefDataFormat& row) {
    // A collectionId of -1 stands for none and is answered before the name lookup.
    const std::string collectible =
        row.collectionId == -1
            ? "(なし)"
            : format("{} ({})", row.collectionId, NameIn(Tables().CollectDB, row.collectionId));
    return Coloured("orange", format("【県データ】ノード [{}] / collect：{} / specialty：{} ({}) \n",
                                     Joined(Tables().getList_NodeDB_prefIds(row.id), ","), collectible,
                                     Joined(row.specialtyId, ","), ItemNames(row.specialtyId)));
}

std::string NodeLine(const Travel& travel) {
    std::string text = format("移動ノード：{} / ", travel.route.size());
    // Stops before front() is called on an empty route.
    if (travel.route.empty()) return text;
    text += BaseOf(travel.route.front());
    // A route normally opens with number 0 of its area. One that opens with another number is
    // marked as a teleport.
    if (Node::NumberInArea(travel.route.front()) != 0) text += "（テレポート）";

    for (std::size_t i = 0; i < travel.route.size(); ++i) {
        text += format("{} ", Node::NumberInArea(travel.route[i]));
        // A leg's arrow follows the node it leaves, so the last node has none: three nodes
        // numbered 0, 4 and 7 with two legs read 0 > 4 > 7. NONE is handled apart because ColorOf
        // would paint it grey.
        if (i >= travel.edgeType.size()) continue;
        const Node::WayType way = travel.edgeType[i];
        text += Coloured(way == Node::WayType::NONE ? "" : ColorOf(way), "> ");
    }
    return text;
}

std::string EdgeLine(const Travel& travel) {
    if (travel.edgeRoute.empty()) return "";
    std::string text = Coloured("grey", BaseOf(travel.edgeRoute.front()));
    // Edges and their types run in parallel. Unlike NodeLine, which tolerates a short edgeType,
    // at() throws here if an edge has no type.
    for (std::size_t i = 0; i < travel.edgeRoute.size(); ++i)
        text += Coloured(ColorOf(travel.edgeType.at(i)),
                         format("<i>-{}- </i> ", Node::NumberInArea(travel.edgeRoute[i])));
    return text;
}

std::string FindId(const ItemListFormat& find) {
    // Id 12 with a stock of 3 becomes 12(*3), and with a stock of 1 just 12.
    return find.stock == 1 ? std::to_string(find.id) : format("{}(*{})", find.id, find.stock);
}

std::string FindName(const ItemListFormat& find) {
    constexpr int FirstSpecialty = 3000, LastSpecialty = 3999;
    // Clover and tickets are entries with ids of their own, told apart before the id is taken as
    // an item or collectible.
    if (find.id == TravelSimulator::CloverEntry) return Coloured("green", format("みつ葉*{}", find.stock));
    if (find.id == TravelSimulator::TicketEntry) return Coloured("olive", format("福引き*{}", find.stock));

    // Past the collectibles, a package's ids name nothing here, as the base game's do.
    const int number = Define::NumberInPackage(find.id);
    // The order of these checks matters: an id past the collectibles gets an empty name before the
    // collectible test and the item lookup are reached. It still keeps its place between the
    // commas in the list.
    if (Define::IsPastTheCollectibles(number)) return "";
    if (Define::IsCollectible(find.id))
        return Coloured("red", format("【{}】", NameIn(Tables().CollectDB, Define::CollectionIdOf(find.id))));
    // The specialty range, both ends included, is tested on the number within the package rather
    // than the full id, so a package's specialties are cyan as well.
    return Coloured(number >= FirstSpecialty && number <= LastSpecialty ? "cyan" : "",
                    NameIn(Tables().ItemDB, find.id) + (find.stock == 1 ? "" : format("*{}", find.stock)));
}

// The colour views a string literal, which lives as long as the program, while the text is built
// for each event and owned here.
struct EventWords {
    std::string_view color;
    std::string text;
};

// `company` is empty, or the companion's name in brackets.
EventWords WordsFor(const TravelSimulator::Event& event, const std::string& company) {
    const auto photo = [&](std::string_view kind) {
        return format("■ 写真：{}（道：{}){}", kind, event.val, company);
    };
    // What event.val holds depends on the code: a place for departures, arrivals and time running
    // out, a way for photos, a character for Traveler. An unlisted code gets empty words, though
    // Timeline still prints its minutes.
    switch (event.code) {
        case Code::START: return {"yellow", format("★ 出発（地点：{})", event.val)};
        case Code::GOAL: return {"yellow", format("★ 目的地到着（地点：{}){}", event.val, company)};
        case Code::TimeUp:
            return {"red", format("××××× 時間切れ（目標地点：{}) ×××××{}", event.val, company)};
        case Code::Arrival: return {"silver", format("☆ 到着（地点：{})", event.val)};
        case Code::Rest: return {"grey", "○ 休息開始"};
        case Code::RestComplete: return {"grey", "○ 休息終了"};
        case Code::Picture_Normal: return {"lime", photo("通常")};
        case Code::Picture_Tools: return {"red", photo("道具")};
        case Code::Picture_Unique: return {"magenta", photo("ユニーク")};
        case Code::Traveler:
            return {"cyan", format("▲ 道連れ（キャラ：{})", NameIn(Tables().PCharaDB, event.val))};
        default: return {"white", ""};
    }
}

}  // namespace

std::string_view ColorOf(Node::WayType way) {
    switch (way) {
        case Node::WayType::Mountain: return "green";
        case Node::WayType::Sea: return "teal";
        case Node::WayType::Cave: return "olive";
        case Node::WayType::Snow: return "cyan";
        case Node::WayType::Heat: return "red";
        default: return "grey";
    }
}

std::string DescribeNode(int nodeId) {
    // An unknown id falls back to an empty row, so the line is still printed, with default values.
    const NodeDataFormat node = Tables().get_NodeDB_forId(nodeId).value_or(NodeDataFormat{});
    // Only prefectures yield anything.
    const NodeItemDataFormat yield = Tables().get_NodeItemDB_forId(nodeId).value_or(NodeItemDataFormat{});
    // A node that is also a prefecture has a row here under the same id, and gets a second line.
    const NodePrefDataFormat* prefecture = Tables().NPrefDB.Find(nodeId);
    return format("ノード [{}] Type：{} / Path：{} / specialty：{} [{}] ({}) \n{}", nodeId, node.type,
                  node.pathId, Joined(yield.specialtyId, ","),
                  Joined(yield.specialtyPer, ",", [](int weight) { return format("{}%", weight); }),
                  ItemNames(yield.specialtyId), prefecture ? DescribePrefecture(*prefecture) : "");
}

std::string Route(const Travel& travel) {
    // The edge line is empty for a trip without edges.
    return format("{} [cost:{}]\n\n{}", NodeLine(travel), travel.cost, EdgeLine(travel));
}

std::string Finds(const Travel& travel, const std::vector<ItemListFormat>& items) {
    // The base comes from the first edge, or from the first node if the trip has no edges. at()
    // throws on an empty route, which getItemTest rules out before calling.
    const int idInArea = travel.edgeRoute.empty() ? travel.route.at(0) : travel.edgeRoute.front();
    return format("取得結果：route {}[{}] ⇒ item[{}] （{}）", BaseOf(idInArea),
                  Joined(travel.route, "-", Node::NumberInArea), Joined(items, ",", FindId),
                  Joined(items, ",", FindName));
}

std::string Timeline(const Travel& travel, const std::vector<TravelSimulator::Event>& events) {
    std::string text =
        format("\n経路：\n[{}] [cost:{}]\n\nイベント：\n", Joined(travel.route, "-"), travel.cost);
    std::string company;
    int minutes = 0;
    for (const TravelSimulator::Event& event : events) {
        // event.time counts from the event before, so the column shows a running sum. Times of 10,
        // 30 and 45 print as 10, 40 and 85 minutes, and the total reads 1 hour 25 minutes.
        minutes += event.time;
        const EventWords words = WordsFor(event, company);
        text += Coloured(words.color, format("{}分(+{})　{}", minutes, event.time, words.text)) + "\n";
        // Set after the line has been worded, so the companion's name appears from the next event
        // on and not on the line that introduces them. A later Traveler event replaces the name.
        if (event.code == Code::Traveler) company = format(" [{}]", NameIn(Tables().PCharaDB, event.val));
    }
    return text + format("\n合計時間：{}時間 {}分\n\n", minutes / 60, minutes % 60);
}

}  // namespace TripTexts
