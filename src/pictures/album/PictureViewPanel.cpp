/*
 * Lays one picture over the album and holds the album's input while it is open. OpenPanel takes
 * that input and PushCloseButton gives it back; the back action and a confirmed deletion both
 * close through PushCloseButton, so the pair stays matched.
 */
#include "pictures/album/PictureViewPanel.h"

#include "data/master/Text.h"
#include "pictures/album/PicturePanel.h"
#include "platform/scene/Description.h"
#include "platform/ui/Image.h"
#include "scenes/audio/Sound.h"
#include "screens/common/ConfilmPanel.h"

void PictureViewPanel::Describe(Description<PictureViewPanel>& d) {
    d.Field("PicturePanelUI", &PictureViewPanel::PicturePanelUI);
    d.Field("PictureImage", &PictureViewPanel::PictureImage);
    d.Operation("PushCloseButton", &PictureViewPanel::PushCloseButton);
    d.Operation("PushDeleteButton", &PictureViewPanel::PushDeleteButton);
}

void PictureViewPanel::OpenPanel(Sprite picture) {
    SetActive(true);
    PicturePanelUI->TakeInput();
    PictureImage->sprite = std::move(picture);
    PlaySound("SE_Enter");
    BackFunc();
}

void PictureViewPanel::PushCloseButton() {
    PictureImage->sprite = {};
    SetActive(false);
    PicturePanelUI->GiveInputBack();
    PlaySound("SE_Cancel");
    UI().BackFunc();
}

void PictureViewPanel::PushDeleteButton() {
    Dialog().Ask(Text(Lang::TextDB::PictureViewPanel_PushDeleteButton_DeleteCheck), [this] {
        // The deletion runs while this panel still holds the album's input. Declining has no
        // action of its own, so the picture stays open.
        PicturePanelUI->SimpleDeleteItem(PicturePanelUI->SelectIndex());
        PushCloseButton();
        PlaySound("SE_Enter");
    });
}

void PictureViewPanel::BackFunc() {
    UI().BackFunc_Replace([this] { PushCloseButton(); });
}
