// The menu button of the garden and the house, and the column of buttons that folds out of it.
#pragma once

#include "platform/scene/Component.h"

class Button;
class Collider;
class CollectionMovePanel;
class ItemScrollView;
class OtherPanel;

class SubMenuPanel : public Component {
public:
    static void Describe(Description<SubMenuPanel>& d);

    void Init();
    // Every frame, with whether a screen is open over the scene.
    void SubMenuMain(bool blockUI);
    // Folds the open menu away at a tap outside it.
    void CloseCheck();
    void BtnDisabled(bool flag);

    void Push_Menu();
    void Push_Close();
    void Push_Item();
    void Push_Collect();
    void Push_Other();
    // Nothing: the camera has a button of its own.
    void Push_Photo() {}

private:
    // The column would stand beside the screen that one of its buttons opens, its close button by that
    // screen's own.
    void Fold();

    Ref<Button> MenuBtn;
    // Covers the open menu.
    Ref<Collider> OpenArea;
    Ref<ItemScrollView> ItemView;
    Ref<CollectionMovePanel> CollectMoveUI;
    Ref<OtherPanel> OtherView;
};
