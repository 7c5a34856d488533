#include <gmock/gmock.h>

#include "platform/providers/standin/StandIn.h"
#include "services/ads/AdMobManager.h"
#include "support/TestGame.h"

namespace {

AdMobManager& Manager() {
    return *SuperGameMaster::admobMgr;
}

// Needs a sheet to be open already: the answer goes to the first live one.
void Choose(const std::string& choice) {
    World::Get().Live<StandInSheet>().at(0)->Choose(choice);
}

TEST(AdMobManager, TheGameAsksForNoAdAndALoadingAllowsTheNextReward) {
    TestGame game;
    Manager().SetRewardWithoutVideo();
    game.Away(60);
    game.RunSeconds(31);
    EXPECT_TRUE(Manager().IsInitialized());
    EXPECT_FALSE(Manager().Get_Is_playRewardVideo());
    EXPECT_TRUE(Manager().NoReloadCheck_RewardVideo());
    EXPECT_EQ(game.host.standIns->ads.requests, 0);
    EXPECT_THAT(Manager().GetStatusString(), testing::StartsWith("\n--- banner ---\nis loaded   : False\n"));
}

TEST(AdMobManager, AFailingUnitIsAskedOnlyAsOftenAsItsCounterAllows) {
    TestGame game({.settings = "ads: {answer: NoFill}"});
    const auto requestsAfter = [&game](const Action& action) {
        action();
        game.Step(10);
        // Reads and zeroes the counter in one step, so each call returns just the requests its own
        // action caused.
        return std::exchange(game.host.standIns->ads.requests, 0);
    };
    // With no ad to be had, the first call makes three requests and the second only one, so a new
    // call does not start the count afresh.
    EXPECT_EQ(requestsAfter([] { Manager().Request_Interstitial(); }), 3);
    EXPECT_EQ(requestsAfter([] { Manager().Request_Interstitial(); }), 1);
    EXPECT_FALSE(Manager().nowLoad_Interstitial || Manager().Show_Interstitial());
    EXPECT_EQ(requestsAfter([] { Manager().Reload_RewardVideo(true); }), 3);
    EXPECT_EQ(Manager().errMsg_rewardVideo, "Over ReloadCount");
    EXPECT_FALSE(Manager().Show_RewardVideo() || Manager().NoReloadCheck_RewardVideo());
}

TEST(AdMobManager, AWatchedVideoRewardsOnceAndIsNotReplaced) {
    TestGame game;
    int returns = 0;
    Manager().Set_CloseFunc_RewardVideo([&] { ++returns; });
    Manager().Request_RewardVideo();
    game.Step(2);
    ASSERT_TRUE(Manager().Show_RewardVideo());
    Choose("Watch");
    // Reading the reward also clears it, so one watched video cannot pay twice.
    EXPECT_TRUE(Manager().Get_Is_getReward_rewardVideo());
    EXPECT_FALSE(Manager().Get_Is_getReward_rewardVideo());
    EXPECT_EQ(Manager().errMsg_rewardVideo, "Reload NG");
    EXPECT_FALSE(Manager().Show_RewardVideo());

    // The second call checks that the close callback still runs just once.
    Manager().Cancel_NoReload_RewardVideo();
    Manager().Cancel_NoReload_RewardVideo();
    EXPECT_EQ(returns, 1);
}

TEST(AdMobManager, AnInterstitialAndABannerComeAndGo) {
    TestGame game;
    Manager().Request_Interstitial();
    Manager().ToggleBanner();
    game.Step(2);
    EXPECT_TRUE(Manager().is_Banner_Loaded && game.world.FindByName("PracticeBanner"));
    ASSERT_TRUE(Manager().Show_Interstitial());
    Choose("Close");
    Manager().ToggleBanner();
    EXPECT_TRUE(Manager().is_close_interstitial);
    EXPECT_EQ(game.host.standIns->ads.requests, 1);
    EXPECT_FALSE(game.world.FindByName("PracticeBanner"));
}

TEST(AdMobManager, ARequiredConsentFormIsShownUntilItIsAnswered) {
    TestGame game({.settings = "consent: {answer: Required}"});
    const auto formsAfterLoading = [&game] {
        game.Away(60);
        return game.world.Live<StandInSheet>().size();
    };
    ASSERT_EQ(formsAfterLoading(), 1u);
    // A refusal is an answer too: the next loading shows no form until the consent information is
    // reset.
    Choose("Refuse");
    EXPECT_EQ(formsAfterLoading(), 0u);
    Manager().ResetConsentInformation();
    EXPECT_EQ(formsAfterLoading(), 1u);
}

}  // namespace
