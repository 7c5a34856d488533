/*
 * Splits a scene change in two: a request stores its target and starts the fade-out, and a later
 * update hands the target to the base class once the fade is complete. Pausing and quitting both
 * refresh the travel notification. A resume reloads at once, without a fade, unless the grace time
 * or the stop flag holds it back.
 */
#include "scenes/masters/PlaySceneMaster.h"

#include <utility>

#include "data/SuperGameMaster.h"
#include "platform/core/Journal.h"
#include "platform/scene/Description.h"
#include "scenes/masters/UIMaster.h"
#include "travel/TravelSimulator.h"

void PlaySceneMaster::ChangeSceneCall(Scenes scene) {
    // A request made during the fade is dropped, not queued.
    if (nowSceneChanging || sceneTransition) return;
    sceneTransition = true;
    setNextScene = scene;
    UIMaster->setFadeOut(FadeSeconds);
}

void PlaySceneMaster::SetReloadTimer(float setTime) {
    reloadTimer = setTime;
    Journal::Info("[{}] リロード時間が再設定されました / setTime = {}", ClassName(), setTime);
}

bool PlaySceneMaster::SaveAndStopReload(bool ReLoadFlag) {
    StopReload = ReLoadFlag;
    return SuperGameMaster::SaveData();
}

void PlaySceneMaster::Master_Start() {
    UIMaster->setFadeIn(FadeSeconds);
}

// An override has to call this, or a requested change never gets past its fade.
void PlaySceneMaster::Master_Update() {
    // Pointer events follow the updates, so this frame is the first to take a tap. The benchmarks time the
    // start of the game by this line.
    if (!std::exchange(takingInput, true)) Journal::Info("[{}] The scene takes input", ClassName());
    if (sceneTransition && UIMaster->checkFadeComplete()) {
        ChangeSceneUpdate(setNextScene);
        sceneTransition = false;
    }
    // Falls only in updates, and may end a little below zero, which counts as over.
    if (reloadTimer > 0) reloadTimer -= Time::Delta();
}

void PlaySceneMaster::Master_OnPouse() {
    SuperGameMaster::travel->UpDateNotification();
}

void PlaySceneMaster::Master_OnResume() {
    if (!InReloadGrace()) ReloadUnlessStopped();
}

bool PlaySceneMaster::InReloadGrace() const {
    if (reloadTimer > 0)
        Journal::Info("[{}] リロード猶予期間中 / reloadTimer = {:g}", ClassName(), reloadTimer);
    return reloadTimer > 0;
}

void PlaySceneMaster::ReloadUnlessStopped() {
    if (!StopReload) ChangeScene(Scenes::_Reload);
}

const std::string& PlaySceneMaster::ClassName() const {
    return ComponentType::Of(*this)->name;
}
