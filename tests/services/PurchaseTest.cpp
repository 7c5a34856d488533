#include "PlayedGame.h"
#include "platform/vendor/standin/StandIn.h"
#include "services/purchases/CloverPacks.h"
#include "services/purchases/IAPPanel.h"
#include "services/purchases/IAPPayFormatChanger.h"
#include "support/FailingFiles.h"

namespace {

class Purchase : public PlayedGame {
protected:
    // Afterwards the store holds the order, and the game has not yet heard of it.
    void ConfirmAnOrderOf1000() {
        Play("skip-tutorial\npress IAPPanel.OpenIAPPanel\npress IAPPanel.IAP_ButtonPush 2");
        World::Get().Live<StandInSheet>().at(0)->Choose("Confirm");
    }

    void KillAndExpectItPaidOnce() {
        Play("kill");
        disk.Mend();
        Play(R"(start
                await MainOut
                until text 1000 clover has been added
                kill
                start
                await MainOut
                wait 1
                expect no text clover has been added
                expect CloverPoint 1000
                expect payData.size 0)");
    }

    FailingFiles disk;
};

TEST_F(Purchase, KilledBeforeTheGameHeardOfIt) {
    ConfirmAnOrderOf1000();
    KillAndExpectItPaidOnce();
}

TEST_F(Purchase, IsNotAcknowledgedWhileItCannotBeSaved) {
    ConfirmAnOrderOf1000();
    disk.FailWritesOf("Pondtrail.sav");
    Play("until text 1000 clover has been added");
    KillAndExpectItPaidOnce();
}

TEST_F(Purchase, KilledBetweenTheSaveAndTheAcknowledgement) {
    ConfirmAnOrderOf1000();
    disk.FailWritesOf("practice-store.json");
    Play("until text 1000 clover has been added");
    KillAndExpectItPaidOnce();
    EXPECT_NE(Record().lastMonthlyCloverBuyDate, DateTime());
}

TEST_F(Purchase, APressWithoutAProductReleasesThePanel) {
    Play("settings {store: {products: []}}\nskip-tutorial\npress IAPPanel.OpenIAPPanel\nwait 0.5");
    Play("expect no control IAPPanel.IAP_ButtonPush");
    World::Get().Live<IAPPanel>().at(0)->IAP_ButtonPush(
        World::Get().Live<IAPPayFormatChanger>().at(0)->Object());
    Play(R"(press ConfilmPanel.ScreenButton
            expect control IAPPanel.PushCloseButton
            back
            expect no visible IAPPanel.PushCloseButton)");
}

TEST(CloverPacks, ThreeFamiliesOfIdsNameTheSamePacks) {
    const std::pair<const char*, int> cases[]{{"CLOVER_ADD_1", 400},        {"pondtrail_3", 1800},
                                              {"pondtrail_clover_4", 2800}, {"clover_add_1", 0},
                                              {"pondtrail_5", 0},           {"pondtrail_clover_11", 0}};
    for (const auto& [id, clover] : cases) EXPECT_EQ(CloverPacks::Amount(id), clover) << id;
}

}  // namespace
