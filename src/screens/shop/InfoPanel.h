// What the shopkeeper has to say about the selected goods.
#pragma once

#include "platform/scene/Component.h"

class Label;

class InfoPanel : public Component {
public:
    static void Describe(Description<InfoPanel>& d);

    // -1 shows the welcome.
    void SetInfoPanel(int index);

private:
    Ref<Label> InfoText;
};
