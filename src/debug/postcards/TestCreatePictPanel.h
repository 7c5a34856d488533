// Composes any postcard with any companion, and fills the album with it.
#pragma once

#include <optional>

#include "data/master/Enums.h"
#include "debug/DebugPanel.h"
#include "platform/graphics/Bitmap.h"

class DropDownList;
class Image;

class TestCreatePictPanel : public DebugPanel {
public:
    static void Describe(Description<TestCreatePictPanel>& d);

    void OpenPanel();
    void ClosePanel();

    // A row chosen in the drop-down goes before the one in the title.
    void PushCreate();
    void Push_Chara();
    void Push_Rnd();
    void Push_Type();
    void Push_Next();
    // Adds pages to a full album for free, up to the limit.
    void PushSave();
    void SaveImg100();
    void PushPosTest();

private:
    void ResetTitleText();
    void Select(int rowIndex);

    // A grid over the postcard, for reading positions off.
    Ref<SceneObject> PosTestPanel;
    Ref<Image> TextureImages;
    std::optional<Bitmap> createImg;
    Ref<Label> TitleText, RandomButtonText;
    Ref<DropDownList> DDList;

    Picture::Type setType = Picture::Type::Normal;
    int setId = 0;
    int charaId = -1;
    int before_setId = 0;
    // The scene and its layers do not shift.
    bool rndfix = false;
};
