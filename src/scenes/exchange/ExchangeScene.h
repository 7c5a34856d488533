// The three masters of the seasonal exchange.
#pragma once

#include "scenes/masters/ObjectMaster.h"
#include "scenes/masters/PlaySceneMaster.h"
#include "scenes/masters/UIMaster.h"

class PassportScrollView;

// Adds nothing to its base but a type of its own.
class GameMaster_Exchange : public PlaySceneMaster {};

class UIMaster_Exchange : public UIMaster {
public:
    static void Describe(Description<UIMaster_Exchange>& d);

    // The BackMain operation and SceneBack both end here, so either way leaves with the same
    // sound.
    void BackMain() { Leave(Scenes::_Prev, "SE_Cancel"); }

private:
    void UI_Start() override;
    void SceneBack() override { BackMain(); }

    Ref<PassportScrollView> passportUI;
};

class ObjectMaster_Exchange : public ObjectMaster {};
