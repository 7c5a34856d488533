// The raffle: tickets buy a roll, the wheel drops a ball, and a tap on the ball takes its reward. The drawn
// rank stays in the record from the draw to the reward, so an interrupted roll is resumed, not repeated. What
// each step does to the record is the raffle's rules (data/rules/Raffle.h).
#pragma once

#include "data/master/Enums.h"
#include "platform/scene/Template.h"
#include "screens/common/ScreenPanel.h"

class LotteryWheelPanel;
class PrizeScrollView;
class RollResultButton;

class RaffelPanel : public ScreenPanel {
public:
    static void Describe(Description<RaffelPanel>& d);

    void Init();
    void PushRollButton();
    // The weighted draw, whose ball the record holds from then on.
    void LotteryCheck();
    void OpenResultButton();
    // Goes on to the reward.
    void CloseResultButton();
    // Takes up the roll that the record holds.
    void SetTmpResult();
    // The back key does nothing during a roll.
    void BackFunc() { UI().BackFunc_Reset(); }

    Prize::Rank result = Prize::Rank::NONE;

private:
    void RefundWhiteBall();

    // The wheel at rest, and the one that turns in its place above the veil.
    Ref<SceneObject> LotteryWheelObj;
    Ref<::LotteryWheelPanel> LotteryWheelPanel;
    Ref<RollResultButton> ResultButton;
    Ref<PrizeScrollView> PrizeScrollViewUI;
    Template AddConfirm_pref_ticket, AddConfirm_pref_coupon;
    Ref<SceneObject> FooterMainPanel;
};
