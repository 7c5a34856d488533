/*
 * Fills the collection view at the start and binds the back key, which without the BackFunc call
 * would have no action to run.
 */
#include "scenes/records/PresentScene.h"

#include "platform/scene/Description.h"
#include "screens/common/LangImageModule.h"
#include "screens/records/CollectionScrollView.h"

void UIMaster_Present::Describe(Description<UIMaster_Present>& d) {
    d.Base<UIMaster>();
    d.Field("CollectionUI", &UIMaster_Present::CollectionUI);
    d.Operation("BackMain", &UIMaster_Present::BackMain);
}

void UIMaster_Present::UI_Start() {
    LangImageModule::SetSpritesIn(Object());
    CollectionUI->init();
    BackFunc();
}
