/*
 * Folds the column of menu buttons out and in with animator triggers, and opens the screen behind
 * the button pressed. A button that opens a screen folds the column first. SubMenuMain watches for
 * a tap outside the open column, which folds it as well.
 */
#include "screens/menus/SubMenuPanel.h"

#include "pictures/album/CollectionMovePanel.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/motion/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Description.h"
#include "platform/ui/Button.h"
#include "scenes/audio/Sound.h"
#include "screens/common/LangImageModule.h"
#include "screens/items/ItemScrollView.h"
#include "screens/menus/OtherPanel.h"

void SubMenuPanel::Describe(Description<SubMenuPanel>& d) {
    d.Field("MenuBtn", &SubMenuPanel::MenuBtn);
    d.Field("OpenArea", &SubMenuPanel::OpenArea);
    d.Field("ItemView", &SubMenuPanel::ItemView);
    d.Field("CollectMoveUI", &SubMenuPanel::CollectMoveUI);
    d.Field("OtherView", &SubMenuPanel::OtherView);
    d.Operation("Push_Menu", &SubMenuPanel::Push_Menu);
    d.Operation("Push_Close", &SubMenuPanel::Push_Close);
    d.Operation("Push_Item", &SubMenuPanel::Push_Item);
    d.Operation("Push_Collect", &SubMenuPanel::Push_Collect);
    d.Operation("Push_Other", &SubMenuPanel::Push_Other);
    d.Operation("Push_Photo", &SubMenuPanel::Push_Photo);
}

void SubMenuPanel::Init() {
    LangImageModule::SetSpritesIn(Object());
}

void SubMenuPanel::SubMenuMain(bool blockUI) {
    // While a screen lies over the scene, taps belong to that screen and must not fold the column
    // behind it.
    if (!blockUI) CloseCheck();
}

void SubMenuPanel::CloseCheck() {
    auto& animator = Object().Get<Animator>();
    // The state test limits this to the time when the column waits to be closed. The pointer is in
    // screen coordinates and OpenArea is tested in world coordinates, hence the conversion. A tap
    // inside the area is left to the buttons.
    if (Input::PointerPressed() && animator.InState("Base Layer.SubMenuPanelCloseWait") &&
        !OpenArea->Contains(Camera::ScreenToWorld(Input::PointerPosition())))
        Fold();
}

// True turns the menu button off; the buttons of the column are not touched.
void SubMenuPanel::BtnDisabled(bool flag) {
    MenuBtn->interactable = !flag;
}

void SubMenuPanel::Push_Menu() {
    Object().Get<Animator>().SetTrigger("OpenTrigger");
    PlaySound("SE_Cursor");
}

void SubMenuPanel::Push_Close() {
    // Fold itself is silent, because the screen opened after it may have a sound of its own, as
    // the OtherPanel does. The close button therefore adds one here.
    Fold();
    PlaySound("SE_Cancel");
}

void SubMenuPanel::Fold() {
    Object().Get<Animator>().SetTrigger("CloseTrigger");
}

void SubMenuPanel::Push_Item() {
    Fold();
    // Opens the item list in View mode, for looking; the packing screen uses Equip.
    ItemView->OpenScrollView(Object(), ItemScrollView::Mode::View);
}

void SubMenuPanel::Push_Collect() {
    Fold();
    CollectMoveUI->OpenUI();
}

void SubMenuPanel::Push_Other() {
    Fold();
    OtherView->OpenMainScrollView();
}
