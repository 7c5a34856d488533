/*
 * Opens a pop-up over the scene, makes the back action close it, and leaves for the Present or
 * Album scene when one is chosen.
 */
#include "pictures/album/CollectionMovePanel.h"

#include "platform/scene/Description.h"
#include "screens/common/LangImageModule.h"

void CollectionMovePanel::Describe(Description<CollectionMovePanel>& d) {
    d.Operation("OpenUI", &CollectionMovePanel::OpenUI);
    d.Operation("CloseUI", &CollectionMovePanel::CloseUI);
    d.Operation("Push_Present", &CollectionMovePanel::Push_Present);
    d.Operation("Push_Album", &CollectionMovePanel::Push_Album);
    // Bound under its own name, although it leads to the same scene as Push_Album.
    d.Operation("Push_Snap", &CollectionMovePanel::Push_Snap);
}

void CollectionMovePanel::Init() {
    LangImageModule::SetSpritesIn(Object());
}

void CollectionMovePanel::OpenUI() {
    OpenOverScene("SE_Popup");
    BackFunc();
}

void CollectionMovePanel::CloseUI() {
    CloseOverScene();
}

void CollectionMovePanel::Push_Present() {
    UI().Leave(Scenes::Present, "SE_PageNext");
}

void CollectionMovePanel::Push_Album() {
    UI().Leave(Scenes::Album, "SE_PageNext");
}

void CollectionMovePanel::BackFunc() {
    // The callback holds a bare this, so the panel must still exist when it runs.
    UI().BackFunc_Replace([this] { CloseUI(); });
}
