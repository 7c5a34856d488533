/*
 * Makes the postcard maker, the album's panels and the camera known to layouts. GameState refers
 * to PictureCreator as picture; the rest are parts of the screens that show or take pictures.
 */
#include "app/Components.h"
#include "pictures/PictureCreator.h"
#include "pictures/album/CollectionMovePanel.h"
#include "pictures/album/PictureButton.h"
#include "pictures/album/PicturePanel.h"
#include "pictures/album/PictureViewPanel.h"
#include "pictures/camera/CameraPanel.h"
#include "platform/scene/Description.h"

void RegisterPictureComponents() {
    RegisterComponent<PictureCreator>("PictureCreator");
    RegisterComponent<CollectionMovePanel>("CollectionMovePanel");
    RegisterComponent<PicturePanel>("PicturePanel");
    RegisterComponent<PictureButton>("PictureButton");
    RegisterComponent<PictureViewPanel>("PictureViewPanel");
    RegisterComponent<CameraPanel>("CameraPanel");
}
