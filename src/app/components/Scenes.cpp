/*
 * Makes known to layouts the parts that scenes are built from: the masters, the objects in the
 * garden and the house, and the startup scenes. Most of the list follows one pattern, a
 * GameMaster, a UIMaster and an ObjectMaster that share a suffix for their scene. Each type is
 * registered under its exact class name, and that string is what a layout has to use.
 */
#include "app/Components.h"
#include "platform/scene/Description.h"
#include "scenes/album/AlbumScene.h"
#include "scenes/animation/AnmAnimation.h"
#include "scenes/audio/AudioManager.h"
#include "scenes/exchange/ExchangeScene.h"
#include "scenes/garden/CharaTable.h"
#include "scenes/garden/Clover.h"
#include "scenes/garden/CloverFarm.h"
#include "scenes/garden/GameMaster_MainOut.h"
#include "scenes/garden/GardenObjects.h"
#include "scenes/garden/ObjectMaster_MainOut.h"
#include "scenes/garden/UIMaster_MainOut.h"
#include "scenes/home/GameMaster_MainIn.h"
#include "scenes/home/HouseObjects.h"
#include "scenes/home/UIMaster_MainIn.h"
#include "scenes/masters/BlockPanel.h"
#include "scenes/masters/GameMaster.h"
#include "scenes/masters/MainCamera.h"
#include "scenes/masters/ObjectMaster.h"
#include "scenes/masters/TallScreen.h"
#include "scenes/masters/TemplateScene.h"
#include "scenes/masters/UIMaster.h"
#include "scenes/raffle/RaffleScene.h"
#include "scenes/records/PresentScene.h"
#include "scenes/shop/ShopScene.h"
#include "scenes/startup/StartupScenes.h"
#include "scenes/tutorial/TutorialController.h"

void RegisterSceneComponents() {
    // The three without a suffix are registered as components in their own right, beside the
    // suffixed ones for single scenes.
    RegisterComponent<GameMaster>("GameMaster");
    RegisterComponent<UIMaster>("UIMaster");
    RegisterComponent<ObjectMaster>("ObjectMaster");
    RegisterComponent<BlockPanel>("BlockPanel");
    // No header bears this name; it comes with one of those included above. An include without a
    // matching line here may therefore still be needed.
    RegisterComponent<MakesWay>("MakesWay");
    RegisterComponent<TallScreen>("TallScreen");
    RegisterComponent<MainCamera>("MainCamera");
    RegisterComponent<GameMaster_Tmp>("GameMaster_Tmp");
    RegisterComponent<UIMaster_Tmp>("UIMaster_Tmp");
    RegisterComponent<ObjectMaster_Tmp>("ObjectMaster_Tmp");
    // GameState refers to this one as tutorial, and to AudioManager below as audioMgr.
    RegisterComponent<TutorialController>("TutorialController");
    // The name has three uses: this component, the enumerator Scenes::StartScene, and the field
    // GameState::StartScene, which says where a loading ends and is MainOut by default.
    RegisterComponent<StartScene>("StartScene");
    RegisterComponent<InitScene>("InitScene");
    RegisterComponent<AudioManager>("AudioManager");
    RegisterComponent<AnmAnimationObj>("AnmAnimationObj");
    RegisterComponent<CharaTable>("CharaTable");
    RegisterComponent<CharaObject>("CharaObject");
    RegisterComponent<Clover>("Clover");
    RegisterComponent<CloverFarm>("CloverFarm");
    RegisterComponent<SeasonObject>("SeasonObject");
    RegisterComponent<BackGround_MainOut>("BackGround_MainOut");
    RegisterComponent<Post>("Post");
    RegisterComponent<DoorObject>("DoorObject");
    RegisterComponent<GameMaster_MainOut>("GameMaster_MainOut");
    RegisterComponent<UIMaster_MainOut>("UIMaster_MainOut");
    RegisterComponent<ObjectMaster_MainOut>("ObjectMaster_MainOut");
    // The MainIn and MainOut sets are separate types down to their backgrounds, so a change to one
    // scene's registration does not carry over to the other.
    RegisterComponent<GameMaster_MainIn>("GameMaster_MainIn");
    RegisterComponent<UIMaster_MainIn>("UIMaster_MainIn");
    RegisterComponent<BackGround_MainIn>("BackGround_MainIn");
    RegisterComponent<Frog>("Frog");
    RegisterComponent<Radio>("Radio");
    RegisterComponent<ObjectMaster_MainIn>("ObjectMaster_MainIn");
    // From here on the suffixes are Shop, Album, Present, Exchange and Raffle, each also an
    // enumerator of Scenes. A further scene of this kind needs its three lines here as well as its
    // enumerator.
    RegisterComponent<GameMaster_Shop>("GameMaster_Shop");
    RegisterComponent<UIMaster_Shop>("UIMaster_Shop");
    RegisterComponent<ObjectMaster_Shop>("ObjectMaster_Shop");
    RegisterComponent<GameMaster_Album>("GameMaster_Album");
    RegisterComponent<UIMaster_Album>("UIMaster_Album");
    RegisterComponent<ObjectMaster_Album>("ObjectMaster_Album");
    RegisterComponent<GameMaster_Present>("GameMaster_Present");
    RegisterComponent<UIMaster_Present>("UIMaster_Present");
    RegisterComponent<ObjectMaster_Present>("ObjectMaster_Present");
    RegisterComponent<GameMaster_Exchange>("GameMaster_Exchange");
    RegisterComponent<UIMaster_Exchange>("UIMaster_Exchange");
    RegisterComponent<ObjectMaster_Exchange>("ObjectMaster_Exchange");
    RegisterComponent<GameMaster_Raffle>("GameMaster_Raffle");
    RegisterComponent<UIMaster_Raffle>("UIMaster_Raffle");
    RegisterComponent<ObjectMaster_Raffle>("ObjectMaster_Raffle");
}
