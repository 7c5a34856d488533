/*
 * Drives one scene: it receives the platform's lifecycle events and passes them on in a fixed
 * order, the master's own step, the interface, the world, then the master's _After step. A change
 * requested through ChangeSceneUpdate is carried out at the end of OnUpdate. Disable, pause and
 * quit end with SaveIfPending, which saves if onSave is set. The steps for pause, resume and quit
 * are skipped while SuperGameMaster is loading.
 */
#include "scenes/masters/GameMaster.h"

#include <sstream>
#include <thread>

#include "data/SuperGameMaster.h"
#include "platform/core/Journal.h"
#include "platform/scene/Description.h"
#include "platform/scene/World.h"
#include "scenes/masters/ObjectMaster.h"
#include "scenes/masters/UIMaster.h"

namespace {

bool GameIsRunning() {
    return World::Get().FindByName("SuperGameMaster") != nullptr;
}

void LogThread(std::string_view event) {
    std::ostringstream id;
    id << std::this_thread::get_id();
    Journal::Info("[GameMaster] {}: thread {}", event, id.str());
}

}  // namespace

void GameMaster::Describe(Description<GameMaster>& d) {
    d.Field("UIMaster", &GameMaster::UIMaster);
    d.Field("ObjectMaster", &GameMaster::ObjectMaster);
}

void GameMaster::ChangeSceneUpdate(Scenes scene) {
    // Once a change has begun, further requests are dropped. Until then a second request in the
    // same frame replaces the first.
    if (nowSceneChanging) {
        Journal::Info("[GameMaster] シーン呼び出し中に ChangeScene が呼ばれました！");
        return;
    }
    nextScene = scene;
    callSceneChange = true;
}

void GameMaster::ChangeScene(Scenes scene) {
    nextScene = scene;
    // The old scene takes its leave and saves before the next one is announced.
    Disable();
    SuperGameMaster::setNextScene(scene);
    nowSceneChanging = true;
    // Otherwise the next update would start the change again.
    callSceneChange = false;
}

void GameMaster::StartThisScene(Scenes scene) {
    SuperGameMaster::SetStartScene(scene);
}

bool GameMaster::OnSave() {
    // The flag stays set even if this save succeeds, so that changes made by later steps are still
    // written by SaveIfPending.
    onSave = true;
    return SuperGameMaster::SaveData();
}

void GameMaster::OnCreate() {
    LogThread("Awake");
    Master_Awake();
    UIMaster->UI_AwakeLoop();
    ObjectMaster->Object_AwakeLoop();
    Master_Awake_After();
    if (GameIsRunning()) return;

    // The scene was opened directly. Without a record it can do nothing, so it sleeps until it is replaced.
    World::Get().LoadScene("InitScene");
    nowSceneChanging = true;
    for (SceneObject* object : World::Get().Root().Children()) object->SetActive(false);
}

void GameMaster::OnStart() {
    LogThread("Start");
    Master_Start();
    UIMaster->UI_StartLoop();
    ObjectMaster->Object_StartLoop();
    Master_Start_After();
}

void GameMaster::OnUpdate() {
    Master_Update();
    UIMaster->UI_UpdateLoop();
    // A freeze holds back only the world; the interface keeps running, so a dialog can still be
    // answered.
    if (!UIMaster->ObjectFreeze_Update()) ObjectMaster->Object_UpdateLoop();
    Master_Update_After();
    // Waiting until here lets the frame's other steps finish before Disable runs.
    if (callSceneChange) ChangeScene(nextScene);
}

void GameMaster::OnFixedUpdate() {
    Master_FixedUpdate();
    UIMaster->UI_FixedUpdateLoop();
    if (!UIMaster->ObjectFreeze_Update()) ObjectMaster->Object_FixedUpdateLoop();
    Master_FixedUpdate_After();
}

void GameMaster::OnPause(bool paused) {
    Journal::Info("[GameMaster] pause = {}", paused);
    if (!GameIsRunning()) return;
    if (paused) {
        // The pending save sits inside OnPouse, so it is skipped as well while loading.
        if (!SuperGameMaster::nowLoading) OnPouse();
        Journal::Info("[GameMaster] ゲームが中断しました");
    } else {
        if (!SuperGameMaster::nowLoading) OnResume();
        Journal::Info("[GameMaster] ゲームが復帰しました");
    }
}

void GameMaster::OnQuit() {
    LogThread("Quit");
    if (!SuperGameMaster::nowLoading) ApplicationQuit();
    Journal::Info("[GameMaster] ゲームが終了しました");
}

void GameMaster::Disable() {
    Master_Disable();
    UIMaster->UI_OnDisableLoop();
    ObjectMaster->Object_OnDisableLoop();
    Master_Disable_After();
    SaveIfPending();
}

void GameMaster::OnPouse() {
    LogThread("OnPouse");
    Master_OnPouse();
    UIMaster->UI_OnPouseLoop();
    ObjectMaster->Object_OnPouseLoop();
    Master_OnPouse_After();
    SaveIfPending();
}

void GameMaster::OnResume() {
    LogThread("OnResume");
    Master_OnResume();
    UIMaster->UI_OnResumeLoop();
    ObjectMaster->Object_OnResumeLoop();
    Master_OnResume_After();
}

void GameMaster::ApplicationQuit() {
    Master_ApplicationQuit();
    UIMaster->UI_ApplicationQuitLoop();
    ObjectMaster->Object_ApplicationQuitLoop();
    Master_ApplicationQuit_After();
    SaveIfPending();
}

// A save that fails stays pending, so the next chance tries again.
void GameMaster::SaveIfPending() {
    if (onSave) onSave = !SuperGameMaster::SaveData();
}
