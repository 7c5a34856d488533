// The simulated player buys and exchanges by the game's own rules, on the real tables.
#include "content/ContentTest.h"
#include "support/ScriptedDice.h"
#include "travel/LocalEventManager.h"
#include "world/Shopper.h"
#include "world/Simulation.h"

namespace {

using Game = SuperGameMaster;

class ShopperTest : public ContentTest {
protected:
    ShopperTest() {
        SkipTutorial();
        Game::getCloverPoint(Define::CloverMax);
    }

    void SetSeason(DateTime day) const {
        Game::localEventManager->serverTime = day;
        Game::localEventManager->SetEvent();
    }

    // Every roll is the lowest, which would win any ticket.
    ScriptedDice dice;
};

TEST_F(ShopperTest, TheFirstToolComesWithAdviceAndNoTicketAndLaterOnesMayBringOne) {
    SetSeason({2025, 4, 10});
    for (const bool hadATool : {false, true}) {
        SCOPED_TRACE(hadATool);
        if (hadATool) Game::SetFirstFlag(Tutorial::Flag::FIRST_BUY_TOOL);
        const int tickets = Game::TicketStock(), items = static_cast<int>(Game::GetItemList().size());
        Shopper::GoShopping();
        EXPECT_EQ(Game::GetItemList().size(), items + 1);
        EXPECT_TRUE(Game::GetFirstFlag(Tutorial::Flag::FIRST_BUY_TOOL));
        EXPECT_EQ(Game::TicketStock(), tickets + (hadATool ? 1 : 0));
    }
}

TEST_F(ShopperTest, TheSeasonsFirstCouponsComeOnlyWhileTheExchangeIsOpen) {
    SetSeason({2025, 12, 10});
    Game::timeError = true;
    Shopper::GoShopping();
    EXPECT_EQ(Game::CouponStock(), 0);
    EXPECT_FALSE(Game::GetFirstFlag(Tutorial::Flag::FIRST_EVENT));

    Game::timeError = false;
    Shopper::GoShopping();
    EXPECT_EQ(Game::CouponStock(), Define::FIRST_COUPON_GET);
    EXPECT_TRUE(Game::GetFirstFlag(Tutorial::Flag::FIRST_EVENT));
}

// Buying the tutorial's lunch spends clover, and takes nothing from what was earned.
TEST_F(ShopperTest, TheTutorialEarnsEveryLeafPickedAndTheWelcomeMailsClover) {
    constexpr int CloverLeavesPicked = 19;
    const Diary diary = Simulate(Temper::Easygoing, 1, 0);
    EXPECT_EQ(diary.cloverEarned, CloverLeavesPicked + db.get_MailEvtDB(0).CloverPoint);
}

}  // namespace
