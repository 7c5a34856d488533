/*
 * Takes the radio's reward in the house and checks what it is worth: with 2 requests held it adds
 * one, with 3 it is a free request instead. TakeReward switches the reward on by hand and accepts
 * it, leaving the dialog that follows to the test.
 */
#include "screens/PlayedTest.h"

namespace {

// In the house, with the radio's reward on offer: the game leaves that to chance.
struct RadioTest : PlayedTest {
    void SetUp() override {
        PlayedTest::SetUp();
        SuperGameMaster::SetFirstFlag(Tutorial::Flag::FIRST_RADIO);
        Play("press MovePanel.Push_GoInHome\nawait MainIn");
    }

    void TakeReward() {
        Shown("Radio").FindChild("RadioReward")->SetActive(true);
        Play("press Radio.RewardVideoUI\nexpect no visible RadioReward");
    }
};

TEST_F(RadioTest, TheRewardIsATicketAndThenAFreeRequest) {
    Play("give requests 2");
    TakeReward();
    Play("expect requestCount 3\npress ConfilmPanel.ScreenButton");

    TakeReward();
    // The third button gives requestId 2, as ids count from zero. The count stays at 3 because the
    // request was free.
    Play(R"(press ConfilmPanel.YesButton
            wait 0.5
            expect no visible RadioScrollView.Push_AutoPlay
            back
            until text The free request will be lost
            press ConfilmPanel.NoButton
            press RadioRequestButton.PushButton 3
            press ConfilmPanel.YesButton
            press ConfilmPanel.ScreenButton
            expect requestId 2
            expect requestCount 3)");
}

TEST_F(RadioTest, AFreeRequestThatIsGivenUpIsGone) {
    Play("give requests 3");
    TakeReward();
    // Once the free request is given up, the same choice is paid from the count, which falls from
    // 3 to 2.
    Play(R"(press ConfilmPanel.YesButton
            press RadioScrollView.Close
            press ConfilmPanel.YesButton
            press Radio.OpenRadioUI
            until control RadioScrollView.Push_AutoPlay
            press RadioRequestButton.PushButton 3
            press ConfilmPanel.YesButton
            expect requestCount 2)");
}

}  // namespace
