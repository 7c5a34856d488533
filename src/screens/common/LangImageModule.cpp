/*
 * Looks up text image ids in the database and puts the sprites on the image and, if there is one,
 * the button. A screen calls `SetSpritesIn`, which has each module below it run `SetSprite`.
 */
#include "screens/common/LangImageModule.h"

#include "data/SuperGameMaster.h"
#include "data/master/ScriptableDataBase.h"
#include "platform/scene/Description.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void LangImageModule::Describe(Description<LangImageModule>& d) {
    d.Field("img", &LangImageModule::img);
    d.Field("imgDB", &LangImageModule::imgDB);
    d.Field("btn", &LangImageModule::btn);
    d.Field("btnDisable", &LangImageModule::btnDisable);
    d.Field("isResize", &LangImageModule::isResize);
}

void LangImageModule::SetSpritesIn(const SceneObject& screen) {
    for (auto* module : screen.FindAllInChildren<LangImageModule>(Search::All)) module->SetSprite();
}

void LangImageModule::SetSprite() {
    Image& image = img ? *img : Object().Get<Image>();
    image.sprite = SuperGameMaster::sDataBase->GetSprite_TextImgSA(imgDB);
    if (btn)
        btn->pressedSprite = btn->disabledSprite =
            SuperGameMaster::sDataBase->GetSprite_TextImgSA(btnDisable);
    // The native size is that of the sprite just assigned, so this step has to come last.
    if (isResize) image.SetNativeSize();
}
