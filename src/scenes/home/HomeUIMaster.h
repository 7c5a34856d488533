// What the interfaces of the garden and the house share: the menus, the scene buttons, the clover counter,
// and a back key that offers to quit.
#pragma once

#include "scenes/masters/UIMaster.h"

class CloverPanel;
class CollectionMovePanel;
class MovePanel;
class SubMenuPanel;

class HomeUIMaster : public UIMaster {
public:
    static void Describe(Description<HomeUIMaster>& d);

    void ExitConfilm();

    Ref<SubMenuPanel> SubMenuUI;
    Ref<MovePanel> MoveUI;
    Ref<CollectionMovePanel> ColMoveUI;
    Ref<CloverPanel> CloverUI;
    Ref<SceneObject> CameraBtn;
    // The tutorial's pointer at a scene button.
    Ref<SceneObject> MoveCursorUI;

protected:
    void UI_Update() override;
    void SceneBack() override { ExitConfilm(); }

    void InitMenus();
    void LockMenuAndCounter();
    void HideMenuAndCounter();
};

// Yes to the question whether to quit.
void SaveAndQuit();
