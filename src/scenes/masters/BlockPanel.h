// The button on the block layer: a tap on the dimmed scene acts as the back key.
#pragma once

#include "platform/scene/Component.h"

class BlockPanel : public Component {
public:
    static void Describe(Description<BlockPanel>& d);

    void PushBlockPanel(bool noPushCheck);
};
