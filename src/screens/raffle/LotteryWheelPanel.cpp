/*
 * Runs the raffle wheel's animation on one timer. OpenPanel picks the picture of the ball already
 * drawn and restarts the timer; Proc waits for DropTime, drops the ball, makes the shown ball
 * follow the simulated one, and at timerMax closes the panel and hands over to RaffelPanel. The
 * roll has no influence on the prize.
 */
#include "screens/raffle/LotteryWheelPanel.h"

#include "platform/device/Dice.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Description.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/raffle/RaffelPanel.h"

void RollResultButton::Describe(Description<RollResultButton>& d) {
    d.Field("ResultImage", &RollResultButton::ResultImage);
    d.Field("ResultText", &RollResultButton::ResultText);
    d.Field("ResultSprites", &RollResultButton::ResultSprites);
}

void RollResultButton::CngResultText(const std::string& str) {
    ResultText->text = str;
}

void RollResultButton::CngImage(int ImgNum) {
    ResultImage->sprite = ResultSprites.at(ImgNum);
}

void LotteryWheelPanel::Describe(Description<LotteryWheelPanel>& d) {
    d.Field("RollResultBtn", &LotteryWheelPanel::RollResultBtn);
    d.Field("RaffelPanel", &LotteryWheelPanel::RaffelPanel);
    d.Field("simu_ball", &LotteryWheelPanel::simu_ball);
    d.Field("main_ball", &LotteryWheelPanel::main_ball);
    d.Operation("DebugBall", &LotteryWheelPanel::DebugBall);
}

void LotteryWheelPanel::OpenPanel(Prize::Rank result) {
    SetActive(true);
    main_ball->sprite = RollResultBtn->ResultSprites.at(static_cast<int>(result));
    timer = 0;
}

void LotteryWheelPanel::ClosePanel() {
    SetActive(false);
    simu_ball->SetActive(false);
    main_ball->SetActive(false);
}

void LotteryWheelPanel::Proc() {
    // Read before the timer advances, so that the drop happens on just the one frame that crosses
    // DropTime: a step from 0.49 to 0.51 drops the ball, the next to 0.53 does not.
    const bool dropped = timer >= DropTime;
    timer += Time::Delta();
    if (timer < DropTime) return;
    if (!dropped) BallDrop();
    FollowBall();
    if (timer >= timerMax) {
        ClosePanel();
        RaffelPanel->OpenResultButton();
    }
}

void LotteryWheelPanel::BallDrop() {
    Dice& dice = Dice::Get();
    const Vec3 start{600, dice.Uniform(300, 400), 0};
    const Vec2 push{dice.Uniform(-300, -175), dice.Uniform(-50, 50)};
    simu_ball->Object().SetLocalPosition(start);
    simu_ball->SetActive(true);
    // Speed left from an earlier roll would otherwise add to the new push.
    simu_ball->SetVelocity({});
    simu_ball->AddForce(push);
    main_ball->Object().SetLocalPosition(start);
    main_ball->SetActive(true);
}

void LotteryWheelPanel::FollowBall() {
    constexpr float TrayX = 70, ChuteSlope = 1.f / 3;
    Vec3 position = simu_ball->Object().LocalPosition();
    // The lift shrinks as the ball rolls towards the tray: about 177 at x = 600, and 0 at x = 70.
    position.y += (position.x - TrayX) * ChuteSlope;
    main_ball->Object().SetLocalPosition(position);
    main_ball->Object().rotation = simu_ball->Object().rotation;
}
