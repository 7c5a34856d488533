// The way into the debug tools: a tab at the edge of the screen, and the menu that it opens.
#pragma once

#include "debug/DebugPanel.h"
#include "platform/scene/Template.h"

class DebugMenuPanel : public DebugPanel {
public:
    static void Describe(Description<DebugMenuPanel>& d);

    void Open();
    void Close() { Hide(); }

private:
    void OnUpdate() override;

    // The stocks and the clock, so that what a button has done can be seen.
    Ref<Label> status;
};

// Lives on the game master's canvas. The tools need a scene's UIMaster above them, so each scene gets its own
// set when the tab is first pressed there.
class DebugMenu : public Component {
public:
    static void Describe(Description<DebugMenu>& d);

    void Open();

private:
    void OnUpdate() override;

    Ref<SceneObject> tab;
    Template tools;
    Ref<DebugMenuPanel> menu;
};
