/*
 * Launches and reloads the game master on a test world, running frames until the loading ends.
 * Restart builds a new master, whereas Away loads again with the one that is there.
 */
#include "support/TestGame.h"

#include "app/Edition.h"

TestGame::TestGame(const TestWorldOptions& options, Begin begin) : TestWorld(options) {
    Edition::RegisterComponents();
    if (begin == Begin::Loaded) Restart();
}

void TestGame::Launch() {
    // Nothing is saved here, and a frame runs before the next master is made.
    if (master) {
        master->SetActive(false);
        master->Object().Destroy();
        Step();
    }

    master = &Template::Find("common/SuperGameMaster").Instantiate<SuperGameMaster>();
    master->SetEnabled(false);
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
    // Saved before the clock moves, so the reload finds the whole gap as time away.
    SuperGameMaster::SaveData();
    host.clock.Move(seconds);
    master->StartInitLoading();
    FinishLoading();
}
