// The three masters of the shop.
#pragma once

#include "scenes/masters/ObjectMaster.h"
#include "scenes/masters/PlaySceneMaster.h"
#include "scenes/masters/UIMaster.h"

class Button;
class CloverPanel;
class DisplayPanel;
class MovePanel;

class GameMaster_Shop : public PlaySceneMaster {
private:
    void Master_Start() override;
    void Master_Update() override;
};

class UIMaster_Shop : public UIMaster {
public:
    static void Describe(Description<UIMaster_Shop>& d);

    // To the garden or the house, whichever the player came from; from anywhere else to the garden.
    void BackMain();
    void PushRaffleButton();
    // Locks the buttons that the tutorial's step has no use for.
    void TutorialUBlock();

    Ref<MovePanel> MoveUI;
    Ref<::DisplayPanel> DisplayPanel;
    Ref<SceneObject> MoveCursorUI;

private:
    void UI_Start() override;
    void UI_Update() override;
    void SceneBack() override { BackMain(); }

    Ref<CloverPanel> CloverUI;
    Ref<Button> RaffleUI;
};

class ObjectMaster_Shop : public ObjectMaster {};
