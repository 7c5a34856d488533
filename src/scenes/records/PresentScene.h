// The three masters of the collection book.
#pragma once

#include "scenes/masters/ObjectMaster.h"
#include "scenes/masters/PlaySceneMaster.h"
#include "scenes/masters/UIMaster.h"

class CollectionScrollView;

class GameMaster_Present : public PlaySceneMaster {};

class UIMaster_Present : public UIMaster {
public:
    static void Describe(Description<UIMaster_Present>& d);

    // Serves as an operation and as the back key's action, so both leave with the same sound.
    void BackMain() { Leave(Scenes::_Prev, "SE_Cancel"); }

private:
    // Until this has run, the back key does not reach SceneBack.
    void UI_Start() override;
    void SceneBack() override { BackMain(); }

    Ref<CollectionScrollView> CollectionUI;
};

class ObjectMaster_Present : public ObjectMaster {};
