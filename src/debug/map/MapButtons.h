// The nodes and edges of the travel-test map.
#pragma once

#include "data/master/Enums.h"
#include "platform/scene/Component.h"

class Label;

class MapNodeButton : public Component {
public:
    enum class Style { Plain = -1, OnRoute, Via };

    static void Describe(Description<MapNodeButton>& d);

    void PushNode();
    void CngIdText(int id);
    int getNodeId() const { return nodeId; }
    void CngColor(Node::NodeType area);
    // Marks the sides that have a neighbour. A mark is never taken away.
    void ConnectMark(bool L, bool U, bool R, bool D);
    void CngColorText(Style colorNum);

private:
    Ref<Label> IdText;
    Ref<SceneObject> L_Text, U_Text, R_Text, D_Text;
    int nodeId = 0;
};

class MapEdgeButton : public Component {
public:
    static void Describe(Description<MapEdgeButton>& d);

    void CngIdText(int id);
    int getEdgeId() const { return edgeId; }
    void CngColor(Node::WayType way);

private:
    Ref<Label> IdText;
    int edgeId = 0;
};
