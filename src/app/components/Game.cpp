/*
 * Gathers the platform's registration and the game's own into one call, which both editions make
 * before any scene is loaded.
 */
#include "app/Components.h"
#include "platform/Components.h"

void RegisterGameComponents() {
    RegisterPlatformComponents();
    RegisterFoundationComponents();
    RegisterDataComponents();
    RegisterTravelComponents();
    RegisterPictureComponents();
    RegisterServiceComponents();
    RegisterSceneComponents();
    RegisterScreenComponents();
}
