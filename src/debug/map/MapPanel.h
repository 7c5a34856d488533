// Draws one area of the travel map and runs the trip planner on it by hand: choose a destination, route a
// trip, and roll its finds and its timeline as often as you like. It changes nothing in the save record.
#pragma once

#include <vector>

#include "debug/DebugPanel.h"
#include "debug/map/MapButtons.h"
#include "platform/scene/Template.h"
#include "travel/TravelSimulator.h"

struct NodeDataFormat;
struct NodeEdgeDataFormat;

class MapPanel : public DebugPanel {
public:
    static void Describe(Description<MapPanel>& d);

    void Enable();
    void Disable();

    void PushModeChangeButton();
    // Starts or ends the choosing of via nodes.
    void PushPathNodeButton();
    void PushAreaFixButton();
    void PushAreaCngButton();
    void setNode(int node);

    void TestTravel();
    void getItemTest();
    void getEvtTest();
    // What the packed bag does to the planner's odds.
    void getState();
    void setResultText() { setResultText(std::string()); }

private:
    using TestMode = TravelSimulator::TestMode;

    void CreateMap(const std::string& createAreaName);
    void AddNode(const NodeDataFormat& row);
    void FitMapToNodes();
    void AddEdge(const NodeEdgeDataFormat& row);
    void DeleteMap();
    void AreaCng(const std::string& cngAreaName);
    MapNodeButton* FindNode(int id) const;
    void StyleNodes(const std::vector<int>& ids, MapNodeButton::Style style);
    void ClearNodeStyles();

    void setTitleText();
    void getPrefTest();
    void setResultText(std::string str);
    void setResultText(const TravelSimulator::Travel& travel);
    void setResultText(const std::vector<int>& vias);
    // True, with the message and the way out on show, while via nodes are being chosen.
    bool Refuses(std::string_view message);

    std::string nowAreaName = "East";
    int goalNodeId = -1;
    int travelerId = TravelSimulator::NoTraveler;
    TravelSimulator::Travel travelResult;
    std::vector<TravelSimulator::Event> eventResult;
    // The developer's choice of via nodes, and after a trip the planner's.
    std::vector<int> pathNode;
    bool pathNodeSelect = false;
    TestMode moveMode = TestMode::Auto;
    // The destination is drawn from the area on show.
    bool areaFixMode = false;
    std::vector<Ref<MapNodeButton>> nodes;

    // The scrolled sheet that holds the nodes and edges, and the one that covers it with a timeline.
    Ref<SceneObject> map, timeline;
    Template nodeTemplate, edgeTemplate;
    Ref<Label> MapTitleText, MapResultText, EventResultText;
    Ref<Label> cngModeBtnText, pathBtnText, areaFixBtnText;
};
