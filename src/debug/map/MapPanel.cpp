/*
 * Draws one area from the master tables as node and edge buttons, then turns button presses into a
 * goal, a list of vias and a routed trip. Nodes have to be placed before edges, because an edge
 * reads its ends from the buttons on the sheet. While pathNodeSelect is set, a node press adds a
 * via instead of setting the goal, and mode changes, area changes and rolls are refused.
 * TestTravel stores its trip in travelResult, and the item and event rolls work from that stored
 * trip without routing again.
 */
#include "debug/map/MapPanel.h"

#include <array>
#include <glm/common.hpp>
#include <span>

#include "debug/DebugText.h"
#include "debug/map/BagSummary.h"
#include "debug/map/TripTexts.h"
#include "foundation/util/Indexes.h"
#include "platform/scene/Description.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "travel/Planning.h"

using DebugText::Joined;
using Planning::Tables;
using Style = MapNodeButton::Style;

namespace {

constexpr std::string_view ChoosingVias = "経路選択中のモードです。";

// The caption goes on the mode button, the message into the result text when the mode is entered.
struct ModeWords {
    const char* caption;
    const char* message;
};

// By TestMode.
constexpr std::array<ModeWords, 3> Modes{{
    {"手動設定",
     "「手動設定」モードに切り替わりました。\n目的地になるノードと、必要な経由地点を選択して下さい。"},
    {"半自動散策", "「半自動探索」モードに切り替わりました。\n目的地になるノードを選択して下さい。"},
    {"自動散策", "「自動探索」モードに切り替わりました。\n現状の装備品から、目的地が決定されます。"},
}};

std::string WithWayOut(std::string_view message) {
    return fmt::format("{}\n終了するには再度「経由」ボタンを押してください", message);
}

// An area's rows stand together, from the one with its base id to the one with the next area's.
template <class Row>
std::span<const Row> RowsOf(const Table<Row>& table, const std::string& area) {
    // If the base id has no row, first is the table's end and the span is empty. If the next
    // area's id has no row, the span runs on to the table's end. The span looks into the table
    // itself and copies no rows.
    const auto first = std::ranges::find(table.data, Tables().get_NodeDB_AreaIndex_forName(area), &Row::id);
    const int next = Tables().get_NodeDB_AreaIndex_Next_forName(area);
    return {first, std::ranges::find(first, table.data.end(), next, &Row::id)};
}

// From the top left, y downwards.
Vec2 TablePosition(int nodeId) {
    // A node without a connection row is placed at the origin.
    const NodeConnectDataFormat* row = Tables().NConnectDB.Find(nodeId);
    return row ? row->pos : Vec2(0);
}

std::vector<int> Neighbours(int nodeId) {
    std::vector<int> neighbours;
    const NodeConnectDataFormat* row = Tables().NConnectDB.Find(nodeId);
    if (!row) return neighbours;
    // An edge lists the nodes it joins, so copying all but nodeId leaves the other end: for node
    // 5, an edge with plugs 5 and 9 gives 9. Edge ids without a row are skipped, and a node joined
    // by two edges is listed twice.
    for (const int edgeId : row->edge)
        if (const NodeEdgeDataFormat* edge = Tables().NEdgeDB.Find(edgeId))
            std::ranges::remove_copy(edge->plug, std::back_inserter(neighbours), nodeId);
    return neighbours;
}

}  // namespace

void MapPanel::Describe(Description<MapPanel>& d) {
    d.Field("map", &MapPanel::map);
    d.Field("timeline", &MapPanel::timeline);
    d.Field("nodeTemplate", &MapPanel::nodeTemplate);
    d.Field("edgeTemplate", &MapPanel::edgeTemplate);
    d.Field("MapTitleText", &MapPanel::MapTitleText);
    d.Field("MapResultText", &MapPanel::MapResultText);
    d.Field("EventResultText", &MapPanel::EventResultText);
    d.Field("cngModeBtnText", &MapPanel::cngModeBtnText);
    d.Field("pathBtnText", &MapPanel::pathBtnText);
    d.Field("areaFixBtnText", &MapPanel::areaFixBtnText);
    d.Operation("Enable", &MapPanel::Enable);
    d.Operation("Disable", &MapPanel::Disable);
    d.Operation("PushModeChangeButton", &MapPanel::PushModeChangeButton);
    d.Operation("PushPathNodeButton", &MapPanel::PushPathNodeButton);
    d.Operation("PushAreaFixButton", &MapPanel::PushAreaFixButton);
    d.Operation("PushAreaCngButton", &MapPanel::PushAreaCngButton);
    d.Operation("TestTravel", &MapPanel::TestTravel);
    d.Operation("getItemTest", &MapPanel::getItemTest);
    d.Operation("getEvtTest", &MapPanel::getEvtTest);
    d.Operation("getState", &MapPanel::getState);
    // setResultText has four overloads, so the cast is needed to pick the one without arguments,
    // which empties the result text.
    d.Operation("setResultText", static_cast<void (MapPanel::*)()>(&MapPanel::setResultText));
}

void MapPanel::Enable() {
    Show([this] { Disable(); });
    goalNodeId = -1;
    travelerId = TravelSimulator::NoTraveler;
    travelResult = {};
    eventResult.clear();
    pathNode.clear();
    // This has to be cleared before PushModeChangeButton runs below, which would otherwise refuse
    // and leave the mode, captions and message as they were.
    pathNodeSelect = areaFixMode = false;

    // Stepping on to Auto sets its message and captions.
    moveMode = TestMode::SemiAuto;
    PushModeChangeButton();
    AreaCng("East");
    // PushModeChangeButton wrote a title before the area was set, so it has to be written again
    // with the new name.
    setTitleText();
}

void MapPanel::Disable() {
    Hide();
    DeleteMap();
}

// The order matters. FitMapToNodes needs every node of the area to work out the height, and
// AddEdge needs the positions that FitMapToNodes gives them. Hiding the timeline at the end
// uncovers the new map.
void MapPanel::CreateMap(const std::string& createAreaName) {
    for (const NodeDataFormat& row : RowsOf(Tables().NodeDB, createAreaName)) AddNode(row);
    FitMapToNodes();
    for (const NodeEdgeDataFormat& row : RowsOf(Tables().NEdgeDB, createAreaName)) AddEdge(row);
    map->GetInParents<ScrollView>().ScrollToTop();
    timeline->SetActive(false);
}

void MapPanel::AddNode(const NodeDataFormat& row) {
    auto& node = nodeTemplate.Instantiate<MapNodeButton>(map);
    nodes.push_back(&node);
    node.Object().SetSiblingIndex(0);
    node.CngIdText(row.id);
    node.CngColor(row.type);

    const Vec2 here = TablePosition(row.id);
    for (const int neighbour : Neighbours(row.id)) {
        const Vec2 there = TablePosition(neighbour);
        // The table's y grows downwards, so a smaller y means a neighbour above. With this node at
        // (100, 200) and a neighbour at (160, 200), the right side alone is marked. Marks add up
        // over the calls, one for each neighbour.
        node.ConnectMark(there.x < here.x, there.y < here.y, here.x < there.x, here.y < there.y);
    }
}

// The map is as much longer than its lowest node as its highest node is below the top.
void MapPanel::FitMapToNodes() {
    int top = Define::CANVAS_SIZE_Y, bottom = 0;
    for (const auto& node : nodes) {
        const int y = static_cast<int>(TablePosition(node->getNodeId()).y);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // A reference, so the height is written to the sheet itself, and the loop below already works
    // with the new value.
    Vec2& size = map->Ui().sizeDelta;
    size.y = static_cast<float>(top + bottom >= Define::CANVAS_SIZE_Y ? bottom : top + bottom);

    // Moves the origin from the top left to the middle of the sheet and turns y upwards. On a
    // sheet of 400 by 800, table position (100, 200) becomes (-100, 200). It takes a second loop
    // because the height is known once all nodes have been looked at.
    for (const auto& node : nodes)
        node->Object().Ui().anchoredPosition = (TablePosition(node->getNodeId()) - size / 2.f) * Vec2(1, -1);
}

void MapPanel::AddEdge(const NodeEdgeDataFormat& row) {
    constexpr float Thickness = 15;

    auto& edge = edgeTemplate.Instantiate<MapEdgeButton>(map);
    // Edges are added after the nodes and each takes index 0, so in sibling order they all come
    // before the nodes.
    edge.Object().SetSiblingIndex(0);
    edge.CngIdText(row.id);
    edge.CngColor(row.wayType);

    // An end whose node has no button on the sheet, such as one in another area, counts as the
    // zero point, the middle of the sheet.
    const auto end = [&](std::size_t which) {
        const MapNodeButton* node = which < row.plug.size() ? FindNode(row.plug[which]) : nullptr;
        return node ? node->Object().Ui().anchoredPosition : Vec2(0);
    };
    // The edge is a rectangle between its two ends. Ends at (-100, 50) and (60, 50) give a centre
    // of (-20, 50) and a size of 160 by 15: the side with no extent gets Thickness, or the edge
    // would have no area to show.
    const Vec2 span = glm::abs(end(0) - end(1));
    UiRect& rect = edge.Object().Ui();
    rect.anchoredPosition = (end(0) + end(1)) / 2.f;
    rect.sizeDelta = {span.x == 0 ? Thickness : span.x, span.y == 0 ? Thickness : span.y};
}

void MapPanel::DeleteMap() {
    map->DestroyChildren();
    // Has to go together with the children, or FindNode and the styling would still reach for
    // buttons that were destroyed.
    nodes.clear();
}

// Leaves the goal, the vias and the title alone, so callers write the title again afterwards. The
// old map has to go first because AddNode appends to nodes.
void MapPanel::AreaCng(const std::string& cngAreaName) {
    nowAreaName = cngAreaName;
    DeleteMap();
    CreateMap(nowAreaName);
}

MapNodeButton* MapPanel::FindNode(int id) const {
    const auto found =
        std::ranges::find_if(nodes, [id](const auto& node) { return node->getNodeId() == id; });
    return found == nodes.end() ? nullptr : found->Get();
}

// Ids without a button in the area on show are passed over, so a list may hold nodes of other
// areas.
void MapPanel::StyleNodes(const std::vector<int>& ids, Style style) {
    for (const int id : ids)
        if (MapNodeButton* node = FindNode(id)) node->CngColorText(style);
}

void MapPanel::ClearNodeStyles() {
    for (const auto& node : nodes) node->CngColorText(Style::Plain);
}

void MapPanel::PushModeChangeButton() {
    if (Refuses("経路選択中のモード変更は不可能です。")) return;
    const int next = LocalApplication::Util::NextIndexLoop(Modes, static_cast<int>(moveMode));
    moveMode = static_cast<TestMode>(next);
    setResultText(Modes[next].message);
    // Vias do not carry over to the next mode, but the goal does. They are cleared before the
    // title is written because the title lists them.
    pathNode.clear();
    setTitleText();

    cngModeBtnText->text = Modes[next].caption;
    pathBtnText->text = moveMode == TestMode::Manual ? "経由" : "-";
    // Manual and SemiAuto stay fixed to the area. Auto starts unfixed, and PushAreaFixButton can
    // change it there.
    areaFixMode = moveMode != TestMode::Auto;
    areaFixBtnText->text = moveMode == TestMode::Auto ? "全域" : "-";
}

void MapPanel::PushPathNodeButton() {
    if (moveMode != TestMode::Manual) return setResultText("「手動設定」のみ、経由地点の設定が可能です。");
    pathNodeSelect = !pathNodeSelect;
    if (pathNodeSelect) {
        // Each round of choosing starts from an empty list, so opening it again replaces the
        // earlier vias. The chosen nodes are coloured when the round ends.
        pathNode.clear();
        setResultText(WithWayOut("...経由地点選択中..."));
        ClearNodeStyles();
    } else {
        setTitleText();
        setResultText(fmt::format("経由地点の入力が完了しました：{}", pathNode.size()));
        StyleNodes(pathNode, Style::Via);
    }
}

void MapPanel::PushAreaFixButton() {
    if (moveMode != TestMode::Auto) return setResultText("「自動散策」モード以外では、エリアは固定です。");
    areaFixMode = !areaFixMode;
    areaFixBtnText->text = areaFixMode ? "エリア\n固定" : "全域";
}

void MapPanel::PushAreaCngButton() {
    if (Refuses("経路選択中のエリア変更は不可能です。")) return;
    // The goal and vias belong to the area being left. travelResult is kept, so the last trip can
    // still be rolled for items and events after the change.
    goalNodeId = -1;
    pathNode.clear();
    const int next = Tables().get_NodeDB_AreaIndex_Next_forName(nowAreaName);
    // After the last area the lookup gives EndOfAreas, which names no area, so id 0 is used and
    // the presses go round.
    AreaCng(Tables().get_NodeDB_AreaName_forId(next == ScriptableDataBase::EndOfAreas ? 0 : next));
    setTitleText();
    setResultText("エリアを切り替えました：" + nowAreaName);
}

void MapPanel::setNode(int node) {
    if (pathNodeSelect) {
        // Vias are kept in the order pressed, and a node pressed twice is listed twice.
        pathNode.push_back(node);
        setResultText(pathNode);
    } else {
        goalNodeId = node;
        setTitleText();
        getPrefTest();
    }
}

void MapPanel::TestTravel() {
    // Auto may start without a goal because it draws one below.
    if (goalNodeId == -1 && moveMode != TestMode::Auto)
        return setResultText("[Error] 目的地が設定されていません");
    if (Refuses("[Error] 経由ノード選択中です。")) return;
    ClearNodeStyles();
    timeline->SetActive(false);

    // Each step feeds the next: the traveler goes into drawing the goal, the goal decides the
    // start, and the start decides the area.
    travelerId = TravelSimulator::GetStartTraveler();
    if (moveMode == TestMode::Auto)
        goalNodeId = TravelSimulator::getGoal(areaFixMode ? nowAreaName : "", travelerId, 0);
    const int start = TravelSimulator::getStart(goalNodeId);
    const std::string area = Tables().get_NodeDB_AreaName_forId(start);
    travelResult = TravelSimulator::TestTravel(moveMode, area, start, goalNodeId, pathNode);
    // Has to come before the styling below, since a new area brings new buttons without styles.
    if (area != nowAreaName) AreaCng(area);

    // The planner's vias replace the chosen ones, and they are what the next press passes in.
    pathNode = travelResult.pathNode;
    setResultText(travelResult);
    setTitleText();
    StyleNodes(travelResult.route, Style::OnRoute);
    // Vias are styled after the route, so a via on the route ends up with the Via style.
    StyleNodes(pathNode, Style::Via);
}

void MapPanel::getItemTest() {
    if (Refuses(ChoosingVias)) return;
    // TripTexts::Finds reads the first node of the route, so an empty route must stop here.
    if (travelResult.route.empty()) return setResultText("移動データがありません。");
    setResultText(TripTexts::Finds(travelResult, TravelSimulator::getItem(travelResult.route)));
}

void MapPanel::getEvtTest() {
    // Shown before the checks because their messages go to EventResultText too. For the same
    // reason Refuses, which prints to MapResultText, is not used here.
    timeline->SetActive(true);
    if (pathNodeSelect) return Print(*EventResultText, "\n" + WithWayOut(ChoosingVias));
    if (travelResult.route.empty()) return Print(*EventResultText, "\n旅行データがありません。");
    eventResult = TravelSimulator::getEvt(travelResult, travelerId);
    Print(*EventResultText, TripTexts::Timeline(travelResult, eventResult));
}

void MapPanel::getState() {
    if (!Refuses(ChoosingVias)) setResultText(BagSummary(SuperGameMaster::GetBagList()).Text());
}

void MapPanel::getPrefTest() {
    if (!pathNodeSelect)
        setResultText(goalNodeId == -1 ? "ノードが選択されていません" : TripTexts::DescribeNode(goalNodeId));
}

void MapPanel::setTitleText() {
    // Edits the label's text in place. A goal of -1 is shown as it is.
    std::string& title = MapTitleText->text;
    title = fmt::format("{} / {} > {}", nowAreaName, Tables().get_NodeDB_AreaIndex_forName(nowAreaName),
                        goalNodeId);
    if (!pathNode.empty()) title += fmt::format(" \n経由：{} [{}]", pathNode.size(), Joined(pathNode, ", "));
}

void MapPanel::setResultText(std::string str) {
    Print(*MapResultText, std::move(str));
}

void MapPanel::setResultText(const TravelSimulator::Travel& travel) {
    setResultText(TripTexts::Route(travel));
}

void MapPanel::setResultText(const std::vector<int>& vias) {
    setResultText(WithWayOut(fmt::format("経由：[{}]", Joined(vias, " , "))));
}

bool MapPanel::Refuses(std::string_view message) {
    if (pathNodeSelect) setResultText(WithWayOut(message));
    return pathNodeSelect;
}
