// The game master with its managers, on a test world and without scenes: it loads, and then stands still. Its
// frame update is off, so GameTimer stays where a test puts it.
#pragma once

#include "data/SuperGameMaster.h"
#include "support/TestWorld.h"

class TestGame : public TestWorld {
public:
    enum class Begin { Loaded, NotStarted };

    explicit TestGame(const TestWorldOptions& options = {}, Begin begin = Begin::Loaded);

    // Starts the program. A game that was running ends first, as if killed.
    void Launch();
    // Throws when the loading does not end.
    void FinishLoading();
    void Restart();
    // Saves, moves the clock and loads again, as a pause and a resume would.
    void Away(double seconds);
    // Until then, no time passes for the frog.
    void SkipTutorial() { SuperGameMaster::SetTutorialStep(Tutorial::Step::Complete); }

    SaveDataFormat& Record() const { return SuperGameMaster::saveData.value(); }

    Ref<SuperGameMaster> master;
};
