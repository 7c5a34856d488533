#include "app/Components.h"
#include "platform/scene/Description.h"
#include "scenes/audio/AudioManager.h"
#include "scenes/masters/BlockPanel.h"
#include "scenes/masters/GameMaster.h"
#include "scenes/masters/MainCamera.h"
#include "scenes/masters/ObjectMaster.h"
#include "scenes/masters/TemplateScene.h"
#include "scenes/masters/UIMaster.h"
#include "scenes/startup/StartupScenes.h"
#include "scenes/tutorial/TutorialController.h"

void RegisterSceneComponents() {
    RegisterComponent<GameMaster>("GameMaster");
    RegisterComponent<UIMaster>("UIMaster");
    RegisterComponent<ObjectMaster>("ObjectMaster");
    RegisterComponent<BlockPanel>("BlockPanel");
    RegisterComponent<MainCamera>("MainCamera");
    RegisterComponent<GameMaster_Tmp>("GameMaster_Tmp");
    RegisterComponent<UIMaster_Tmp>("UIMaster_Tmp");
    RegisterComponent<ObjectMaster_Tmp>("ObjectMaster_Tmp");
    RegisterComponent<TutorialController>("TutorialController");
    RegisterComponent<StartScene>("StartScene");
    RegisterComponent<InitScene>("InitScene");
    RegisterComponent<AudioManager>("AudioManager");
}
