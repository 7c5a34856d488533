#include "app/Components.h"
#include "pictures/PictureCreator.h"
#include "platform/scene/Description.h"

void RegisterPictureComponents() {
    RegisterComponent<PictureCreator>("PictureCreator");
}
