// One picture on a page of the album. A tap selects or opens it, and a hold lifts it.
#pragma once

#include <vector>

#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"

class Image;
class Label;
class PicturePanel;

class PictureButton : public Component {
public:
    // The index of a slot that shows no picture.
    static constexpr int Unused = -999;

    static void Describe(Description<PictureButton>& d);

    void setIndex(int albumIndex, int placeInPool);
    int Index() const { return index; }
    void setName();
    // Given no picture, it shows the default one until the album has loaded its own.
    void CngImage(const Sprite& image);
    void SetDeleteButton(bool flag);

    void OnClick();
    void HoldButton();
    void ResetClickCancel() { onClickCancel = false; }
    // It is still gliding to its place.
    bool IsMoving() const;

private:
    Routine GetPictureTexture();
    const std::string& FileName() const;
    void PasteIn();

    Ref<PicturePanel> PicturePanelUI;
    Ref<::Image> Image;
    Ref<SceneObject> DeleteBtn;
    Ref<Label> NameText;
    Sprite defaultPicture;
    // What holds the picture to the page, and the kinds of it: tape, corners and so on.
    Ref<::Image> Fixing;
    std::vector<Sprite> fixings;

    // Swallows the next click.
    bool onClickCancel = false;
    int index = -1;
    int poolIndex = 0;
};
