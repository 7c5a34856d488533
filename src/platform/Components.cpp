/*
 * Binds each component type to the name that a layout spells it by, so changing one of these
 * strings breaks the layouts that use it. AudioSource has no entry because it is abstract: layouts
 * name MusicSource or EffectSource instead. The widgets are registered through a call of their own
 * at the end.
 */
#include "platform/Components.h"

#include "platform/audio/Audio.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/motion/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/providers/Store.h"
#include "platform/providers/standin/StandIn.h"
#include "platform/scene/Description.h"
#include "platform/ui/DeviceText.h"
#include "platform/ui/Widgets.h"
#include "platform/web/WebView.h"

void RegisterPlatformComponents() {
    RegisterComponent<Camera>("Camera");
    RegisterComponent<SpriteRenderer>("SpriteRenderer");
    RegisterComponent<Animator>("Animator");
    RegisterComponent<BoxCollider>("BoxCollider");
    RegisterComponent<PolygonCollider>("PolygonCollider");
    RegisterComponent<RigidBody>("RigidBody");
    RegisterComponent<AudioMixer>("AudioMixer");
    RegisterComponent<MusicSource>("MusicSource");
    RegisterComponent<EffectSource>("EffectSource");
    RegisterComponent<DeviceText>("DeviceText");
    RegisterComponent<WebView>("WebView");
    RegisterComponent<StoreListener>("StoreListener");
    RegisterComponent<StandInSheet>("StandInSheet");
    RegisterWidgets();
}
