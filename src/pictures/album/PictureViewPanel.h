// The album's selected picture at its full size.
#pragma once

#include "platform/graphics/Sprite.h"
#include "screens/common/ScreenPanel.h"

class Image;
class PicturePanel;

class PictureViewPanel : public ScreenPanel {
public:
    static void Describe(Description<PictureViewPanel>& d);

    void OpenPanel(Sprite picture);
    void PushCloseButton();
    void PushDeleteButton();

private:
    void BackFunc();

    // Its input is held from OpenPanel to PushCloseButton, and its SelectIndex names the picture
    // that a confirmed deletion removes.
    Ref<PicturePanel> PicturePanelUI;
    Ref<Image> PictureImage;
};
