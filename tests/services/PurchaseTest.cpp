#include <gmock/gmock.h>

#include <filesystem>

#include "platform/core/Journal.h"
#include "platform/providers/standin/StandIn.h"
#include "services/purchases/CloverPacks.h"
#include "services/purchases/IAPPanel.h"
#include "services/purchases/IAPPayFormatChanger.h"
#include "support/FailingFiles.h"
#include "support/PlayedGame.h"

namespace {

class Purchase : public PlayedGame {
protected:
    // Afterwards the store holds the order, and the game has not yet heard of it.
    void ConfirmAnOrderOf1000() {
        Play("skip-tutorial\npress IAPPanel.OpenIAPPanel\npress IAPPanel.IAP_ButtonPush 2");
        World::Get().Live<StandInSheet>().at(0)->Choose("Confirm");
    }

    // The store gives the order again at the next start. Unless it had been paid and saved before, it is paid
    // and told then, and the back key waits until the message has been tapped away.
    void KillAndExpectItPaidOnce(bool paidBefore = false) {
        Play("kill");
        disk.Mend();
        Play("start\nawait MainOut");
        const std::string told = R"(until text 1000 clover has been added
                                    back
                                    wait 0.5
                                    expect text 1000 clover has been added
                                    expect no text Leave the pond
                                    press ConfilmPanel.ScreenButton)";
        Play(paidBefore ? "wait 1\nexpect no text clover has been added" : told);
        Play(R"(back
                until text Leave the pond
                kill
                start
                await MainOut
                wait 1
                expect no text clover has been added
                expect CloverPoint 1000
                expect payData.size 0)");
    }

    // Paid and saved, while the store never takes the acknowledgement, and for so many starts that the
    // garden has stopped listening: the order comes again only to the open clover shop.
    void PayButLoseTheAcknowledgement() {
        Play("clock 2024-05-31 22:00");
        ConfirmAnOrderOf1000();
        disk.FailWritesOf("practice-store.json");
        Play("until text 1000 clover has been added");
        Record().iapCallBackCnt = 0;
        ASSERT_TRUE(SuperGameMaster::SaveData());
        Play("kill");
        disk.Mend();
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
    KillAndExpectItPaidOnce(true);
    EXPECT_NE(Record().lastMonthlyCloverBuyDate, DateTime());
}

TEST_F(Purchase, PaidBeforeItClosesTheShopOfAMonthWhosePackIsTaken) {
    PayButLoseTheAcknowledgement();
    Play(R"(start 1m
            await MainOut
            press IAPPanel.OpenIAPPanel
            until text this month's pack
            press ConfilmPanel.ScreenButton
            wait 1
            expect no text clover has been added
            expect no visible IAPPanel.PushCloseButton
            expect CloverPoint 1000
            expect payData.size 0)");
}

TEST_F(Purchase, PaidBeforeItLeavesTheNextMonthsPackFree) {
    PayButLoseTheAcknowledgement();
    Play(R"(start 3h
            await MainOut
            while ResultPanel.PushInfo
            press IAPPanel.OpenIAPPanel
            wait 1
            expect no text clover has been added
            expect CloverPoint 1000
            expect payData.size 0
            press IAPPanel.PushCloseButton
            press IAPPanel.OpenIAPPanel
            wait 3
            expect no text this month's pack
            expect control IAPPanel.IAP_ButtonPush)");
}

// A write that fails from some point on leaves the disk as a kill at that point would.
TEST_F(Purchase, IsPaidOnceOrCalledOffWhicheverWriteFails) {
    // The record, the order, the record with the clover, the acknowledgement, and the record again.
    constexpr int Writes = 5;
    Play("settings {store: {answer: Confirm}}\nskip-tutorial");
    int owed = 0;
    for (const auto fail : {&FailingFiles::FailWrite, &FailingFiles::FailWritesFrom}) {
        for (int nth = 1; nth <= Writes; ++nth) {
            Record().lastMonthlyCloverBuyDate = {};
            Record().iapCallBackCnt = 0;
            SuperGameMaster::SaveData();
            Play("press IAPPanel.OpenIAPPanel");
            World::Get().Live<StoreListener>().at(0)->onConfirmed.Add([&owed](auto&) { owed += 1000; });
            (disk.*fail)(nth);
            Play("press IAPPanel.IAP_ButtonPush 2\nwait 0.5\nwhile ConfilmPanel.ScreenButton\nkill");
            disk.Mend();
            Play("start\nawait MainOut\nwait 0.5\nwhile ConfilmPanel.ScreenButton");
            ASSERT_EQ(Record().CloverPoint, owed) << "write " << nth;
        }
    }
    EXPECT_EQ(owed, 7000) << "an order is called off only when the store itself cannot write";
}

// Far longer than the store ever writes, and never read whole: damaged orders, which the next order replaces.
TEST_F(Purchase, OrdersFarTooLongToBeTheStoresAreDamageAndTheShopStillSells) {
    folder.Sparse("practice-store.json", std::uintmax_t(100) << 30);
    std::vector<std::string> errors;
    Journal::SetListener([&](Journal::Level level, std::string_view line) {
        if (level == Journal::Level::Error) errors.emplace_back(line);
    });
    ConfirmAnOrderOf1000();
    Play("until text 1000 clover has been added\npress ConfilmPanel.ScreenButton\nexpect CloverPoint 1000");
    Journal::SetListener({});
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("orders are damaged")));
    EXPECT_LT(std::filesystem::file_size(folder.Path() + "/practice-store.json"), 1024u);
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
