// Apart from the other components, so that the player's programs never link the debug tools.
#include "app/Components.h"
#include "debug/map/MapPanel.h"
#include "debug/menu/DebugButton.h"
#include "debug/menu/DebugFps.h"
#include "debug/menu/DebugMenu.h"
#include "debug/menu/Wipe.h"
#include "debug/postcards/TestCreatePictPanel.h"
#include "debug/scenes/SaveFileScenes.h"
#include "debug/scenes/ServiceScenes.h"
#include "debug/scenes/SmallScenes.h"
#include "debug/scenes/TestUiListScene.h"
#include "debug/state/DebugScrollView.h"
#include "platform/scene/Description.h"

// Ties each debug type to the string that layouts use for it. The compiler checks the type but not
// the string, so a misspelt string still builds. DebugMenuPanel, MapEdgeButton, MapNodeButton and
// TrialResetButton have no header of their own name and arrive through the ones included above.
void RegisterDebugComponents() {
    RegisterComponent<DebugButton>("DebugButton");
    RegisterComponent<DebugFps>("DebugFps");
    RegisterComponent<DebugMenu>("DebugMenu");
    RegisterComponent<DebugMenuPanel>("DebugMenuPanel");
    RegisterComponent<DebugScrollView>("DebugScrollView");
    RegisterComponent<MapEdgeButton>("MapEdgeButton");
    RegisterComponent<MapNodeButton>("MapNodeButton");
    RegisterComponent<MapPanel>("MapPanel");
    RegisterComponent<TestCreatePictPanel>("TestCreatePictPanel");
    RegisterComponent<TrialResetButton>("TrialResetButton");

    // The string leaves out the namespace. The seven names from here on are the same seven that
    // --scene accepts in DebugEdition.cpp, so a new test scene needs an entry in both places.
    RegisterComponent<LocalApplication::TestAd>("TestAd");
    RegisterComponent<TestLocalVorozCode>("TestLocalVorozCode");
    RegisterComponent<TestRemoteSettings>("TestRemoteSettings");
    RegisterComponent<TestSaveData>("TestSaveData");
    RegisterComponent<TestSkelton>("TestSkelton");
    RegisterComponent<LocalApplication::TestUiListScene>("TestUiListScene");
    RegisterComponent<TestVersion>("TestVersion");
}
