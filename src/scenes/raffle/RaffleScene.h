// The three masters of the raffle.
#pragma once

#include "scenes/masters/ObjectMaster.h"
#include "scenes/masters/PlaySceneMaster.h"
#include "scenes/masters/UIMaster.h"

class LotteryWheelPanel;
class RaffelPanel;

// Adds nothing of its own: fading, the return notification and the reload on resume all come from
// PlaySceneMaster.
class GameMaster_Raffle : public PlaySceneMaster {};

class UIMaster_Raffle : public UIMaster {
public:
    static void Describe(Description<UIMaster_Raffle>& d);

    // Button and back key share this way out. It leads to the shop whatever the previous scene
    // was.
    void PushShopButton() { Leave(Scenes::Shop, "SE_Move"); }

private:
    void UI_Start() override;
    void UI_Update() override;
    void SceneBack() override { PushShopButton(); }

    void OfferPendingRoll();
    void ExplainRaffle();

    Ref<::LotteryWheelPanel> LotteryWheelPanel;
    Ref<RaffelPanel> RaffleUI;
};

class ObjectMaster_Raffle : public ObjectMaster {};
