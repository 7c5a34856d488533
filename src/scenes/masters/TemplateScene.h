// The masters of the empty scene that new scenes are copied from. Nothing in the game leads to it.
#pragma once

#include "scenes/masters/GameMaster.h"
#include "scenes/masters/ObjectMaster.h"
#include "scenes/masters/UIMaster.h"

class GameMaster_Tmp : public GameMaster {
public:
    void ChangeSceneCall(Scenes) override {}

private:
    void Master_Awake() override { StartThisScene(Scenes::NONE); }
};

class UIMaster_Tmp : public UIMaster {
private:
    void UI_Start() override { BackFunc(); }
    void SceneBack() override {
        changeScene(Scenes::_Prev);
        freezeAll(true);
    }
};

class ObjectMaster_Tmp : public ObjectMaster {};
