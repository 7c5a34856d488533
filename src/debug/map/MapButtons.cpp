/*
 * Sets the look of the map's node and edge buttons and passes a pressed node on to its panel.
 * CngIdText gives a button its id and label, and the other calls colour it by kind or, for nodes,
 * show connection marks and restyle the number. The colour tables are built once and shared by all
 * buttons of a class.
 */
#include "debug/map/MapButtons.h"

#include "data/master/MapRows.h"
#include "debug/map/MapPanel.h"
#include "platform/scene/Description.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

template <class Kind>
void Fill(const SceneObject& object, const std::map<Kind, Color>& colors, Kind kind) {
    // A kind without a colour leaves the image as it was.
    if (colors.contains(kind)) object.Get<Image>().color = colors.at(kind);
}

}  // namespace

void MapNodeButton::Describe(Description<MapNodeButton>& d) {
    d.Field("IdText", &MapNodeButton::IdText);
    d.Field("L_Text", &MapNodeButton::L_Text);
    d.Field("U_Text", &MapNodeButton::U_Text);
    d.Field("R_Text", &MapNodeButton::R_Text);
    d.Field("D_Text", &MapNodeButton::D_Text);
    d.Operation("PushNode", &MapNodeButton::PushNode);
}

void MapNodeButton::PushNode() {
    // The button has to lie below a MapPanel, and CngIdText must have set the id that is passed.
    Object().GetInParents<MapPanel>().setNode(nodeId);
}

void MapNodeButton::CngIdText(int id) {
    nodeId = id;
    // The object's name carries the full id, while the label shows only the number within the
    // area.
    Object().name = fmt::format("Node{}", id);
    IdText->text = std::to_string(Node::NumberInArea(id));
}

void MapNodeButton::CngColor(Node::NodeType area) {
    using enum Node::NodeType;
    static const std::map<Node::NodeType, Color> Colors{{Start, {1, 0.7f, 0.7f}},
                                                        {NONE, {1, 1, 1}},
                                                        {Goal, {0.7f, 0.7f, 1}},
                                                        {Path, {1, 1, 0.7f}},
                                                        {Detour, {1, 0.7f, 1}}};
    Fill(Object(), Colors, area);
}

// Only switches marks on: a call for L and a later one for R leave both showing.
void MapNodeButton::ConnectMark(bool L, bool U, bool R, bool D) {
    if (L) L_Text->SetActive(true);
    if (U) U_Text->SetActive(true);
    if (R) R_Text->SetActive(true);
    if (D) D_Text->SetActive(true);
}

void MapNodeButton::CngColorText(Style colorNum) {
    // Sets size and colour together, so that a new style leaves nothing of the last one.
    const auto set = [this](float size, Color color) {
        IdText->size = size;
        IdText->color = color;
    };
    switch (colorNum) {
        case Style::OnRoute: return set(12, {1, 0, 0});
        case Style::Via: return set(14, {0, 0.5f, 0});
        case Style::Plain: return set(10, Color::Black());
    }
}

void MapEdgeButton::Describe(Description<MapEdgeButton>& d) {
    d.Field("IdText", &MapEdgeButton::IdText);
}

void MapEdgeButton::CngIdText(int id) {
    edgeId = id;
    // Edge ids are shortened to the number within the area by the same function as node ids.
    IdText->text = std::to_string(Node::NumberInArea(id));
}

void MapEdgeButton::CngColor(Node::WayType way) {
    using enum Node::WayType;
    static const std::map<Node::WayType, Color> Colors{{NONE, {1, 1, 1}},      {Mountain, {0.5f, 1, 0.5f}},
                                                       {Sea, {0.5f, 0.5f, 1}}, {Cave, {1, 1, 0.5f}},
                                                       {Snow, {0, 1, 1}},      {Heat, {1, 0, 0}}};
    Fill(Object(), Colors, way);
}
