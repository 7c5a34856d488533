// The masters of the album's scene.
#pragma once

#include "scenes/masters/ObjectMaster.h"
#include "scenes/masters/PlaySceneMaster.h"
#include "scenes/masters/UIMaster.h"

class PicturePanel;

class GameMaster_Album : public PlaySceneMaster {
private:
    // The album fades in by itself, when its first pictures are loaded.
    void Master_Start() override {}
    void Master_OnResume() override;
};

class UIMaster_Album : public UIMaster {
public:
    static void Describe(Description<UIMaster_Album>& d);

    void BackMain();
    // Before the game loads again.
    void StopPanel();

private:
    void UI_Start() override;
    void UI_Update() override;
    void UI_OnResume() override;
    void SceneBack() override { BackMain(); }

    Ref<PicturePanel> S_PicturePanel;
};

class ObjectMaster_Album : public ObjectMaster {};
