/*
 * Prepares the exchange screen in a fixed order: the images for the language, then the passport
 * list, then BackFunc; its back operation leaves the scene.
 */
#include "scenes/exchange/ExchangeScene.h"

#include "platform/scene/Description.h"
#include "screens/common/LangImageModule.h"
#include "screens/exchange/PassportScrollView.h"

void UIMaster_Exchange::Describe(Description<UIMaster_Exchange>& d) {
    d.Base<UIMaster>();
    d.Field("passportUI", &UIMaster_Exchange::passportUI);
    d.Operation("BackMain", &UIMaster_Exchange::BackMain);
}

void UIMaster_Exchange::UI_Start() {
    LangImageModule::SetSpritesIn(Object());
    passportUI->Init();
    BackFunc();
}
