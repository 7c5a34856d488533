// The wheel while it turns, and the button that shows the ball afterwards. An unseen ball rolls along a level
// floor; the ball that is shown follows it, tilted to the slope of the chute.
#pragma once

#include <string>
#include <vector>

#include "data/master/Enums.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"

class Image;
class Label;
class RaffelPanel;
class RigidBody;

class RollResultButton : public Component {
public:
    static void Describe(Description<RollResultButton>& d);

    void CngResultText(const std::string& str);
    void CngImage(int ImgNum);

    // By rank.
    std::vector<Sprite> ResultSprites;

private:
    Ref<Image> ResultImage;
    Ref<Label> ResultText;
};

class LotteryWheelPanel : public Component {
public:
    static void Describe(Description<LotteryWheelPanel>& d);

    void OpenPanel(Prize::Rank result);
    void ClosePanel();
    // Every frame while it is open.
    void Proc();
    void BallDrop();
    // Replays the drop.
    void DebugBall() { timer = 0; }

private:
    static constexpr float DropTime = 0.5f;
    static constexpr float timerMax = 3;

    void FollowBall();

    Ref<RollResultButton> RollResultBtn;
    Ref<::RaffelPanel> RaffelPanel;
    Ref<RigidBody> simu_ball;
    Ref<Image> main_ball;
    float timer = 0;
};
