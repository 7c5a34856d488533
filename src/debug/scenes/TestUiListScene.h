// Tries the recycling list in five set-ups, each on a panel of its own.
#pragma once

#include "debug/scenes/BaseScene.h"
#include "foundation/list/UIList.h"

namespace LocalApplication {

class TestUiListScene : public BaseScene {
public:
    TestUiListScene() { isAutoOrthographicSizeEnabled = false; }

    void InitVerticalButtonList();
    static void InitVerticalInfinityButtonList();
    // These two show the list's state, and follow the arrow keys and H, J, K and L.
    static void InitHorizontalPage();
    static void InitGridList();
    // Ten thousand entries.
    static void InitUiList2_2();

    // The program's folders.
    static void ShowStatus();

    // For laying out cells by hand, to compare with the list's own.
    static SceneObject* CreateSample();
    static SceneObject& Create(SceneObject& parent, int index, const SceneObject& sample, Vec2 uiSize,
                               Vec2 uiSpacing, Margins viewPadding, int column);
    static void SetTransform(SceneObject& target, int index, Vec2 uiSize, Vec2 uiSpacing, Margins viewPadding,
                             int column);

private:
    void OnStart() override;

    UIList currentList;
};

}  // namespace LocalApplication
