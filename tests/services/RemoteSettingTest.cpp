/*
 * Promotion and event values go from an HTTPS loopback server into the game, and the tests check
 * what they unlock in the save record. Sync carries both tests: it sets the reply, forces a fetch,
 * runs frames until the fetch completes, and then gives the manager's coroutine four frames to
 * take the values in.
 */
#include <gtest/gtest.h>

#include "services/RemoteSettingManager.h"
#include "support/LoopbackServer.h"
#include "support/TestGame.h"

namespace {

// Today is 15 May 2024, at noon.
class RemoteSetting : public testing::Test {
protected:
    // Emptied so that a package found here later was unlocked by the test.
    RemoteSetting() { game.Record().pkgList.clear(); }

    void Sync(const std::string& reply) {
        server.Reply("/settings", reply);
        // Shared with the handler, which is not taken off again here and may run after Sync has
        // returned, when a plain local would be gone.
        const auto completed = std::make_shared<bool>(false);
        RemoteSettings::Get().onCompleted.Add([completed](bool, bool, int) { *completed = true; });
        RemoteSettings::Get().ForceUpdate();
        // A failure here leaves Sync but not the test that called it.
        ASSERT_TRUE(game.RunUntil([&] { return *completed; }));
        manager.StartRoutine(manager.WaitSync());
        game.Step(4);
    }

    // Comes before the game, whose settings name its address and the certificate to trust.
    LoopbackServer server{LoopbackServer::Scheme::Https};
    TestGame game{{.settings = fmt::format("{{remoteSettings: '{}', network: {{trustedCertificate: '{}'}}}}",
                                           server.Url("/settings"), server.CertificateFile())}};
    RemoteSettingManager& manager = SceneObject::Create("Remote").Add<RemoteSettingManager>();
};

// Promotion 0 starts at 18:00, after the noon of the test clock, and ends the same day in another
// date style, yet it is expected to be on: the day counts, not the hour. Promotion 1 runs all
// year, but its 7 is not expected among the unlocked packages. Promotion 2 has its number in
// quotes and an end that is no date, which must read as an empty DateTime and unlock nothing.
constexpr char Promotions[] = R"({
    "PROMO_ID_0": 100000,   "PROMO_START_0": "2024-05-15 18:00", "PROMO_END_0": "2024/5/15",
    "PROMO_ID_1": 7,        "PROMO_START_1": "2024-01-01",       "PROMO_END_1": "2024-12-31",
    "PROMO_ID_2": "200000", "PROMO_START_2": "2024-01-01",       "PROMO_END_2": "soon",
    "EVT_CODE": "SNOW", "EVT_END_4": "2024-05-15"})";

TEST_F(RemoteSetting, UnlocksTheKnownPackagesThatAreOnTodayAndPostsOneMail) {
    const auto mails = game.Record().MailList.size();
    Sync(Promotions);
    EXPECT_TRUE(manager.Get_SyncOk());
    EXPECT_EQ(manager.Get_ActiveRemoteEvt(), Remote::Evt::SNOW);
    EXPECT_EQ(manager.Get_PromoTerm_End_promoId(200000), DateTime());
    EXPECT_EQ(game.Record().lastActPromo, std::vector{100000});

    game.Record().isServerTimeNextDay = true;
    // This reply is no JSON. The active list of the first sync must survive it, and neither the
    // package nor its mail may be added a second time.
    Sync("<html>");
    EXPECT_FALSE(manager.Get_SyncOk());
    EXPECT_EQ(manager.Get_Promo_ActiveList(), std::vector{100000});
    EXPECT_EQ(game.Record().pkgList, std::vector{100000});
    EXPECT_EQ(game.Record().MailList.size(), mails + 1);
}

TEST_F(RemoteSetting, UnlocksNothingWhileTheClockIsWrong) {
    SuperGameMaster::timeError = true;
    Sync(Promotions);
    // The values did arrive; it is the unlocking that the wrong clock holds back.
    EXPECT_TRUE(manager.Get_Promo_Enable());
    EXPECT_TRUE(game.Record().pkgList.empty());
    EXPECT_TRUE(game.Record().lastActPromo.empty());
}

}  // namespace
