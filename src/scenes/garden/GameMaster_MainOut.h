// The garden's game master.
#pragma once

#include "scenes/home/HomeGameMaster.h"

class GameMaster_MainOut : public HomeGameMaster {
public:
    static void Describe(Description<GameMaster_MainOut>& d);

    // The frog at its window.
    Ref<SceneObject> InFrogSprite;

private:
    void Master_Start() override;
    void BeforeReload() override;
};
