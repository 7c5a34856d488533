#include "app/Components.h"
#include "pictures/PictureCreator.h"
#include "pictures/album/CollectionMovePanel.h"
#include "platform/scene/Description.h"

void RegisterPictureComponents() {
    RegisterComponent<PictureCreator>("PictureCreator");
    RegisterComponent<CollectionMovePanel>("CollectionMovePanel");
}
