/*
 * Puts mails straight into the record, then works the mailbox with play scripts and checks the
 * pictures, the scroll position, what is granted and what survives a restart. Open is the usual
 * way in: it adds its mails to the list already there and opens the mailbox from the garden. State
 * carries on within a test, so a script starts on the screen where the last one stopped.
 */
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "screens/PlayedTest.h"
#include "support/LoopbackServer.h"

using Mail::EvtId;

namespace {

struct MailboxTest : PlayedTest {
    void Open(std::vector<MailEventFormat> mails) {
        for (MailEventFormat& mail : mails) SuperGameMaster::CreateMailEvt(mail);
        Play("press Post.OpenMailUI\nwait 0.5");
    }

    // Empty when the entry does not show that picture.
    static Sprite PictureOn(int entry, const char* part) {
        const SceneObject& picture = *Controls::Named("MailEntry").at(entry)->FindChild(part);
        return picture.ActiveSelf() ? picture.Get<Image>().sprite : Sprite();
    }
};

TEST_F(MailboxTest, AnEntryShowsWhatItsMailCarries) {
    const ScriptableDataBase& tables = *SuperGameMaster::sDataBase;
    // In order: a clover that shows as a reward icon instead of an item, clover points beside an
    // item, a collectible, and the ids 77 and 7777, which yield no picture at all.
    Open({{.senderCharaId = 1, .mailEvt = EvtId::Gift, .itemId = Define::FourLeafCloverID, .itemStock = 1},
          {.mailEvt = EvtId::Gift, .CloverPoint = 150, .ticket = 2, .itemId = 3009, .itemStock = 1},
          {.mailEvt = EvtId::Management, .itemId = 110000, .itemStock = 1},
          {.senderCharaId = 77, .mailEvt = EvtId::Gift, .itemId = 7777, .itemStock = 1}});
    EXPECT_EQ(PictureOn(0, "Sender"), tables.CharaDB.Find(1)->img);
    EXPECT_EQ(PictureOn(0, "Reward").name, "ui/icon/four-leaf");
    EXPECT_FALSE(PictureOn(0, "Item"));
    EXPECT_EQ(PictureOn(1, "Reward").name, "ui/icon/clover");
    EXPECT_EQ(PictureOn(1, "Item"), tables.ItemDB.Find(3009)->img);
    // Item 110000 shows the picture of collectible 100000, because a collectible's id is shifted
    // by 10000 when it is sent as an item.
    EXPECT_EQ(PictureOn(2, "Item"), tables.CollectDB.Find(100000)->img);
    for (const char* part : {"Sender", "Reward", "Item"}) EXPECT_FALSE(PictureOn(3, part)) << part;
}

TEST_F(MailboxTest, TheListOpensWhereItWasLeftAsFarAsItStillReaches) {
    Open(std::vector<MailEventFormat>(12, {.mailEvt = EvtId::Message, .opened = true}));
    const auto height = [] { return Shown("List").Get<ScrollView>().NormalizedPosition().y; };
    const std::string reopen = "press MailScrollView.Disable\npress Post.OpenMailUI\nwait 0.5";
    EXPECT_FLOAT_EQ(height(), 1);
    Play("wheel 320 600 -6\nwait 0.5");
    const float reached = height();
    // The position is 1 at the top and 0 at the end. These bounds make sure the wheel stopped well
    // between them, since a list left at either end could match after a mere reset.
    ASSERT_GT(reached, 0.2);
    ASSERT_LT(reached, 0.8);
    Play(reopen);
    EXPECT_FLOAT_EQ(height(), reached);

    // Three mails fewer, and the same place would be past the end.
    Play("wheel 320 600 -20\nwait 0.5");
    // The last three mails go while the mailbox is still open, so the place remembered among
    // twelve entries lies beyond nine, and the list has to open at its end.
    Record().MailList.resize(9);
    Play(reopen);
    EXPECT_FLOAT_EQ(height(), 0);
}

TEST_F(MailboxTest, CollectingAllGrantsWhatIsUnopenedAndSaves) {
    // Two more tickets would make 1000, yet the script expects 999, where the count stops.
    Play("give tickets 998");
    // The opened mail's 500 points must not be granted, while the protected mail's 20 are: 10 + 20
    // = 30.
    Open({{.mailEvt = EvtId::Gift, .CloverPoint = 10, .ticket = 2},
          {.mailEvt = EvtId::Message, .CloverPoint = 500, .opened = true},
          {.mailEvt = EvtId::Message, .CloverPoint = 20, .protect = true},
          {.mailEvt = EvtId::Promotion, .itemId = Define::CouponID, .itemStock = 5}});
    Play(R"(press MailScrollView.PushAcceptAll
            until text You collected all the mail
            back
            expect no control MailScrollView.PushAcceptAll
            expect no visible NewIcon
            kill
            start
            await MainOut
            expect MailList.size 0
            expect CloverPoint 30
            expect ticket 999
            expect coupon 5)");
}

TEST_F(MailboxTest, AGiftIsGivenOnceHoweverTheGameEnds) {
    Open({{.mailEvt = EvtId::Gift, .CloverPoint = 10}, {.mailEvt = EvtId::Leaflet}});
    // Both mails have to be in the save before the first kill, or the restart would find no gift.
    ASSERT_TRUE(SuperGameMaster::SaveData());
    const std::string restart = "\nkill\nstart\nawait MainOut\n";
    // A kill straight after the press loses the points and the removal together: 0 points and
    // still two mails, so taking the gift again does not give it twice.
    Play("press MailButton.OnPushButton" + restart + "expect CloverPoint 0\nexpect MailList.size 2");

    // Paused while the leaflet's tickets are still being shown.
    Play(R"(press Post.OpenMailUI
            press MailButton.OnPushButton
            press MailButton.OnPushButton
            press ConfilmPanel.YesButton
            away 1s
            await MainOut)");
    // Going away has saved what was granted, so this kill loses nothing.
    Play(restart + "expect CloverPoint 10\nexpect ticket 2\nexpect MailList.size 0");
}

TEST_F(MailboxTest, ALetterGivesItsCouponsOnce) {
    // The letter can be opened again after reading. The second time must leave 3 coupons and 50
    // points, not 6 and 100.
    Open({{.mailEvt = EvtId::Picture, .CloverPoint = 50, .itemId = Define::CouponID, .itemStock = 3}});
    Play(R"(press MailButton.OnClick
            press MailWindow.PushCloseWindow
            press MailButton.OnClick
            expect coupon 3
            expect CloverPoint 50)");
}

TEST_F(MailboxTest, ALeafletHoldsCouponsInASeasonOnly) {
    const MailEventFormat leaflet{.senderCharaId = 77, .mailEvt = EvtId::Leaflet};
    Open({leaflet, leaflet});
    // Refusing the first leaflet gives nothing but still removes it, since the mailbox is empty
    // after the second. The clock then moves into a season, where the same leaflet brings coupons
    // instead of tickets.
    Play(R"(press MailButton.OnPushButton
            until text Someone left a leaflet
            press ConfilmPanel.NoButton
            expect ticket 0
            press MailButton.OnPushButton
            press ConfilmPanel.YesButton
            press ConfilmPanel.ScreenButton
            until text The mailbox is empty
            expect ticket 2
            expect coupon 0
            clock 2024-07-01 12:00
            away 1s
            await MainOut
            while ResultPanel.PushInfo)");
    // Clearing the list makes the next leaflet the first entry, whatever mail the return may have
    // brought.
    Record().MailList.clear();
    Open({leaflet});
    Play(R"(press MailButton.OnPushButton
            press ConfilmPanel.YesButton
            expect coupon 2
            press ConfilmPanel.ScreenButton
            until text two coupons
            press ConfilmPanel.ScreenButton
            until no visible MailEntry)");
}

TEST_F(MailboxTest, APromotionWithoutAPictureDoesNoHarm) {
    // None of these messages leads to a picture. Each time the mail must still be accepted, leave
    // the list and give the garden back.
    for (const char* message : {"", "no/such-picture", "../../../etc/passwd"}) {
        Open({{.message = message, .mailEvt = EvtId::Promotion, .itemId = 3009, .itemStock = 4}});
        Play(R"(press MailButton.OnPushButton
                press ConfilmPanel.YesButton
                press ConfilmPanel.ScreenButton
                back
                until control MovePanel.Push_GoShop
                expect coupon 0
                expect MailList.size 0)");
    }
}

// The icon waits in the mailbox of each garden until the mailbox closes, and only with a downloaded notice.
TEST_F(MailboxTest, TheNoticeIconWaitsUntilTheMailboxFirstCloses) {
    Open({});
    Play("expect no visible MailScrollView.OnClickAdFlog\npress MailScrollView.Disable");

    LoopbackServer server;
    server.Reply("/config", R"({"noticePic": "fair", "noticeURL": "https://example.org/fair"})");
    // The name in the config, fair, is looked up as /icon/fair.png on the notice host, so both
    // replies are in place before the settings point the game here.
    server.Reply("/icon/fair.png", std::string(AsText(Bitmap({2000, 900}, Bitmap::Format::Rgb).EncodePng())));
    Play("settings {remoteConfig: '" + server.Url("/config") + "', hosts: {notice: '" + server.Url() + "'}}");
    const std::string reload = "away 1s\nawait MainOut\npress Post.OpenMailUI\n";
    // A press on the blocking panel follows no link, while one on the picture does. Closing the
    // mailbox once removes the icon for this garden, and the reload further down brings it back.
    Play(reload + R"(press MailScrollView.OnClickAdFlog
                     press ConfilmPanel.YesButton
                     press MailScrollView.OnClickremoteAdBlockPanel 2
                     expect no link example.org
                     press MailScrollView.OnClickAdFlog
                     press ConfilmPanel.YesButton
                     press MailScrollView.OnClickAdPanel
                     expect link https://example.org/fair
                     expect lastAdTextureURL fair
                     press MailScrollView.Disable
                     press Post.OpenMailUI
                     wait 0.5
                     expect no visible MailScrollView.OnClickAdFlog
                     press MailScrollView.Disable)");

    // The back key closes the whole mailbox, notice and all, as its close button would.
    Play(reload + R"(expect visible MailScrollView.OnClickAdFlog
                     press MailScrollView.OnClickAdFlog
                     press ConfilmPanel.YesButton
                     back
                     wait 0.5
                     expect no visible MailScrollView.OnClickAdPanel
                     expect no visible MailScrollView.Disable)");
}

}  // namespace
