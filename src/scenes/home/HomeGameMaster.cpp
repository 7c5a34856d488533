#include "scenes/home/HomeGameMaster.h"

#include "data/SuperGameMaster.h"
#include "scenes/tutorial/TutorialController.h"

void HomeGameMaster::Master_Start() {
    PlaySceneMaster::Master_Start();
    SuperGameMaster::tutorial->StartTutorial(*this);
}

void HomeGameMaster::Master_Update() {
    PlaySceneMaster::Master_Update();
    SuperGameMaster::tutorial->UpdateTutorial();
}
