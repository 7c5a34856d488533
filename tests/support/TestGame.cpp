#include "support/TestGame.h"

#include "data/master/ScriptableDataBase.h"
#include "data/save/SaveManager.h"
#include "pictures/PictureCreator.h"
#include "services/RemoteConfigManager.h"
#include "travel/EventTimerManager.h"
#include "travel/LocalEventManager.h"
#include "travel/TravelSimulator.h"

TestGame::TestGame(const TestWorldOptions& options, Begin begin) : TestWorld(options) {
    if (begin == Begin::Loaded) Restart();
}

void TestGame::Launch() {
    if (master) {
        master->SetActive(false);
        master->Object().Destroy();
        Step();
    }

    SceneObject& object = SceneObject::Create("SuperGameMaster");
    object.tag = "SuperGameMaster";
    object.SetActive(false);
    master = &object.Add<SuperGameMaster>();
    master->SetEnabled(false);
    object.Add<SaveManager>();
    object.Add<ScriptableDataBase>();
    object.Add<EventTimerManager>();
    object.Add<TravelSimulator>();
    object.Add<PictureCreator>();
    object.Add<LocalEventManager>();
    object.Add<RemoteConfigManager>();
    object.SetActive(true);
}

void TestGame::FinishLoading() {
    if (!RunUntil([] { return !SuperGameMaster::nowLoading; }, 60))
        throw std::runtime_error("the loading did not end");
}

void TestGame::Restart() {
    Launch();
    FinishLoading();
}

void TestGame::Away(double seconds) {
    SuperGameMaster::SaveData();
    host.clock.Move(seconds);
    master->StartInitLoading();
    FinishLoading();
}
