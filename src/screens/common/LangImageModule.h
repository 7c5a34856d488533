// An image that carries words, and so comes from the current language's text images.
#pragma once

#include "data/master/Lang.h"
#include "platform/scene/Component.h"

class Button;
class Image;

class LangImageModule : public Component {
public:
    static void Describe(Description<LangImageModule>& d);

    // Every module on the object and below it, hidden ones too. A screen calls this when it opens.
    static void SetSpritesIn(const SceneObject& screen);
    void SetSprite();

    Lang::TextImgSA imgDB = Lang::TextImgSA::None;

private:
    // The image on the same object unless the layout names another.
    Ref<Image> img;
    // It shows `btnDisable` while it is pressed or disabled.
    Ref<Button> btn;
    Lang::TextImgSA btnDisable = Lang::TextImgSA::None;
    bool isResize = false;
};
