/*
 * Plays the raffle by way of the shop and covers two things: where the ball lands when the dice
 * give extreme values, and what becomes of a roll still pending in the record. tmpRaffleResult
 * holds such a roll, and -1 stands for none.
 */
#include "PlayedTest.h"
#include "platform/physics/RigidBody.h"
#include "scenes/masters/UIMaster.h"
#include "support/FailingFiles.h"
#include "support/ScriptedDice.h"

namespace {

// Gives the low or the high end of each range, by the bits of a number.
class CornerDice : public ScriptedDice {
public:
    explicit CornerDice(unsigned corner) : corner(corner) {}

    // Uses up one bit per call, lowest first: corner 5, binary 101, gives max, min, max and from
    // then on min.
    float Uniform(float min, float max) override { return std::exchange(corner, corner / 2) % 2 ? max : min; }

private:
    unsigned corner;
};

class RaffleTest : public PlayedTest {
protected:
    void Enter() {
        Play("press MovePanel.Push_GoShop\nawait Shop\npress UIMaster_Shop.PushRaffleButton\nawait Raffle");
    }
};

TEST_F(RaffleTest, TheBallComesToRestInTheTrayFromEveryCornerOfTheDrop) {
    Play("give tickets 99");
    Enter();
    const SceneObject& interface = Shown("RollButton").GetInParents<UIMaster>().Object();
    const SceneObject& ball = interface.FindInChildren<RigidBody>(Search::All)->Object();

    // The numbers 0 to 7 cover each mix of ends for the first three ranges drawn.
    for (unsigned corner = 0; corner < 8; ++corner) {
        SCOPED_TRACE(corner);
        const CornerDice dice(corner);
        Play("press RaffelPanel.PushRollButton\nwait 0.6");
        // Early on the ball is still far from the tray. Two seconds later it must have settled,
        // and it is checked at each step until it is hidden.
        EXPECT_GT(ball.LocalPosition().x, 500);
        Play("wait 2");
        for (; ball.Active(); player.Step()) {
            ASSERT_NEAR(ball.LocalPosition().x, 70, 10);
            ASSERT_NEAR(ball.LocalPosition().y, 40, 5);
        }
        Play("press RaffelPanel.CloseResultButton\npress ConfilmPanel.ScreenButton");
    }
}

TEST_F(RaffleTest, APrizeThatCouldNotBeSavedIsOfferedAgainAndGivenOnce) {
    // The script ends in a kill, so the 30 tickets last only if they were saved. The first run
    // cannot write and restarts at 0 with the prize still pending; the second keeps 30 and clears
    // it.
    const std::string takeTheTickets = R"(press ConfilmPanel.ScreenButton
                                          press PrizeButton.PushPrizeButton 3
                                          press ConfilmPanel.YesButton
                                          expect ticket 30
                                          kill)";
    Record().tmpRaffleResult = static_cast<int>(Prize::Rank::Gold);
    ASSERT_TRUE(SuperGameMaster::SaveData());
    Enter();
    {
        FailingFiles files;
        files.FailWritesFrom(1);
        Play(takeTheTickets);
    }
    Play("start\nawait MainOut\nexpect ticket 0");
    Enter();
    Play(takeTheTickets);
    Play("start\nawait MainOut\nexpect ticket 30\nexpect tmpRaffleResult -1");
}

TEST_F(RaffleTest, APendingRollThatNamesNoBallIsDropped) {
    Record().tmpRaffleResult = 77;
    Enter();
    Play(
        "press ConfilmPanel.ScreenButton\nexpect tmpRaffleResult -1\nexpect control RollButton\nback\nawait "
        "Shop");
}

}  // namespace
