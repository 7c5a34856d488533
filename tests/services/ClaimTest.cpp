/*
 * Follows a compensation claim from the form a player fills in, through the requests to the
 * support server, to the clover paid or the refusal shown. The fixtures script a played game, with
 * or without a loopback HTTPS server, and the tests compare the saved claim and the clover with
 * the exact order of requests received. The later tests take the parts alone: the client's choice
 * of host and path, the checks on the form's entries, and the support code. A claim is pending
 * while applicationData.uid holds its number, and -1 means there is none.
 */
#include <gmock/gmock.h>

#include "data/master/Text.h"
#include "services/support/ClaimEntries.h"
#include "services/support/CompensationServer.h"
#include "services/support/SupportUtil.h"
#include "support/FailingFiles.h"
#include "support/LoopbackServer.h"
#include "support/PlayedGame.h"
#include "support/TestGame.h"

namespace {

using Fields = std::map<std::string, std::string>;
using Lang::TextDB;

constexpr char RequestPath[] = "/sqlp/compensation_request1_0_7.php";
constexpr char CheckPath[] = "/sqlp/approval_check1_0_7.php";
constexpr char UpdatePath[] = "/sqlp/state_update1_0_7.php";

// Points all three support hosts at the one server and names its certificate as trusted. Without
// the certificate the client would refuse the connection. Doubled braces are literal ones for fmt.
std::string Trusting(const LoopbackServer& server) {
    return fmt::format(
        "{{hosts: {{support: '{0}', supportTest: '{0}', supportLocal: '{0}'}}, network: "
        "{{trustedCertificate: '{1}'}}}}",
        server.Host(), server.CertificateFile());
}

// Lists paths in the order the requests arrived, which is what the tests on order rely on.
std::vector<std::string> Paths(const LoopbackServer& server) {
    std::vector<std::string> paths;
    for (const auto& request : server.Requests()) paths.push_back(request.path);
    return paths;
}

// The claim form as a player fills it in, with no server set.
class ClaimForm : public PlayedGame {
protected:
    // 400 clover in the first slot and 1800 in the third, bought on 3 February 2018.
    void FillInAndSend() {
        // The list buttons count rows, not values: row 2 of the year list is 2018, and rows 2 and
        // 4 of the pack lists are 400 and 1800 clover. The address and the comment hold +, &, %
        // and non-ASCII letters, which a form-encoded request must escape.
        Play(R"(press IAPPanel.OpenIAPPanel
                press IAPPanel.OpenBeforeApplicationPanel
                press ApplicationPanel.OpenApplicationPanel
                press ApplicationPanel.SendApplication
                until text enter your e-mail address
                press ConfilmPanel.ScreenButton
                press AddressField
                type ann+frog@example.org
                press ReceiptField
                type ORDER.1234-5678
                press CommentField
                type Paid & got 0% of the みつ葉
                # This only ends the typing.
                back
                press Year
                press DropDownListButton.PushBtn 2
                press Month
                press DropDownListButton.PushBtn 2
                press Day
                press DropDownListButton.PushBtn 3
                press Pack1
                press DropDownListButton.PushBtn 2
                press Pack3
                press DropDownListButton.PushBtn 4
                expect text Clover 1800
                press ApplicationPanel.SendApplication)");
    }

    // Puts claim 41 for 400 clover straight into the record, with -1 for the three empty slots. It
    // has to be saved, because ComeBackLater kills the game and only what is on disk survives.
    void HavePendingClaim() {
        SuperGameMaster::SetApplicationData(41, "ORDER.0000-0041", {400, -1, -1, -1});
        SuperGameMaster::SaveData();
    }

    // Three hours is past the two within which a load asks the server nothing, so this start does
    // check a pending claim.
    void ComeBackLater() { Play("kill\nstart 3h\nawait MainOut"); }
};

class Claim : public ClaimForm {
protected:
    // The server is declared below but, as a member, is built before this body runs, so its host
    // and certificate can already go into the settings.
    Claim() { Play("settings " + Trusting(server) + "\nskip-tutorial"); }

    LoopbackServer server{LoopbackServer::Scheme::Https};
};

TEST_F(ClaimForm, WithoutSettingsEverythingAnswersAndNothingLeavesTheMachine) {
    Play("skip-tutorial");
    FillInAndSend();
    Play(R"(until text Couldn't get through
            press ConfilmPanel.ScreenButton
            back
            press IAPPanel.IAP_ButtonPush 1
            press ConfirmChoice
            until text 400 clover has been added
            press ConfilmPanel.ScreenButton
            press SubMenuPanel.Push_Menu
            press SubMenuPanel.Push_Other
            press OtherPanel.Push_Faq
            until text Why won't my frog leave?
            back
            press OtherPanel.Push_Tarm
            until text By playing it you agree
            back)");
    // The 400 clover comes from the purchase above. Had the claim been approved as well, there
    // would be 800 and no uid 41; instead it stays pending over both returns.
    HavePendingClaim();
    ComeBackLater();
    Play("wait 4\nexpect applicationData.uid 41\nexpect CloverPoint 400\naway 1d\nawait MainOut");
    EXPECT_THAT(player.host.http.requested, testing::IsEmpty());
    EXPECT_THAT(player.host.application.openedLinks, testing::IsEmpty());
}

TEST_F(Claim, IsFiledApprovedAtALaterLoadAndPaidOnce) {
    // The space and line break around 77 must be dropped: the later requests are expected to send
    // the uid as plain "77".
    server.Reply(RequestPath, " 77\n");
    server.Reply(CheckPath, "100");
    FillInAndSend();
    Play(R"(until text Your claim has been sent
            press ConfilmPanel.ScreenButton
            expect no visible ApplicationPanel.SendApplication
            kill
            start 1h
            await MainOut
            wait 1)");
    const std::string code = SupportUtil::OwnCode();
    // An assertion rather than an expectation, since the lines below index the first request.
    ASSERT_EQ(server.Requests().size(), 1u) << "a load within two hours asks nothing";
    EXPECT_EQ(server.Requests()[0].method, "POST");
    // Empty slots are sent as -1 instead of being left out, and the date has no leading zeros.
    EXPECT_EQ(server.Requests()[0].fields, (Fields{{"appversion", Application::BuiltVersion()},
                                                   {"support_id", code},
                                                   {"receipt_id", "ORDER.1234-5678"},
                                                   {"item_1", "400"},
                                                   {"item_2", "-1"},
                                                   {"item_3", "1800"},
                                                   {"item_4", "-1"},
                                                   {"buy_date", "2018.2.3"},
                                                   {"reason", "Paid & got 0% of the みつ葉"},
                                                   {"mail", "ann+frog@example.org"},
                                                   {"OS", "Android"}}));

    // The first return pays 400 + 1800 = 2200 and reports it to the server. The second must
    // neither pay nor ask again, so the clover stays at 2200 and the list of paths ends at three.
    ComeBackLater();
    Play("until text 2200 clover has been added\nwait 4");
    ComeBackLater();
    Play("wait 1\nexpect CloverPoint 2200\nexpect applicationData.uid -1");
    ASSERT_THAT(Paths(server), testing::ElementsAre(RequestPath, CheckPath, UpdatePath));
    for (const int nth : {1, 2})
        EXPECT_EQ(server.Requests()[nth].fields, (Fields{{"uid", "77"}, {"support_id", code}}));
}

// Filing a new claim first sends a state update for the old one, here uid 41, and then the request
// itself. The reply "0" makes that request fail, and no claim is left pending.
TEST_F(Claim, ANewOneWithdrawsTheOldAndAFailureLeavesTheFormUsable) {
    HavePendingClaim();
    server.Reply(RequestPath, "0");
    FillInAndSend();
    Play("until text Couldn't get through\npress ConfilmPanel.ScreenButton\nexpect applicationData.uid -1");
    ASSERT_THAT(Paths(server), testing::ElementsAre(UpdatePath, RequestPath));
    EXPECT_EQ(server.Requests()[0].fields.at("uid"), "41");

    // After the failure the entries are still there to send again. Closing and reopening the form
    // keeps the address but clears the receipt and the packs.
    Play(R"(expect text ORDER.1234-5678
            back
            press IAPPanel.OpenBeforeApplicationPanel
            press ApplicationPanel.OpenApplicationPanel
            until text ann+frog@example.org
            expect no text ORDER.1234-5678
            expect no text Clover 1800)");
}

TEST_F(Claim, ARefusalDropsItAndSaysWhy) {
    // The last field tells whether the refusal is confirmed to the server with a state update. The
    // unknown code 999 drops the claim too, but without one.
    const struct {
        std::string reply, words;
        bool confirmed;
    } cases[]{{"204", "order number could not be found", true},
              {"0", "(Code 0)", true},
              {"999", "(Code 999)", false}};
    for (const auto& [reply, words, confirmed] : cases) {
        SCOPED_TRACE(reply);
        HavePendingClaim();
        server.Reply(CheckPath, reply);
        ComeBackLater();
        Play("until text " + words + "\nwait 4\nexpect applicationData.uid -1\nexpect CloverPoint 0");
        // Requests pile up over the cases, so only the latest path is compared.
        EXPECT_EQ(Paths(server).back(), confirmed ? UpdatePath : CheckPath);
    }
}

// Covers answers that decide nothing: a page from some other network, an approval sent with an
// error status, and silence. Each must leave the claim pending, pay nothing and show no message.
TEST_F(Claim, IsKeptUntilTheServerItselfHasAnswered) {
    const auto expectKept = [this](int result) {
        ComeBackLater();
        Play("wait 4\nexpect applicationData.uid 41\nexpect CloverPoint 0\nexpect no visible ConfilmUI");
        EXPECT_EQ(SuperGameMaster::cServer->approval_check_state, result);
    };
    HavePendingClaim();
    server.Reply(CheckPath, "<html><body>Please sign in to the hotel's network</body></html>");
    expectKept(Support::Mismatch);
    // The body alone would be an approval, but status 500 outweighs it.
    server.Reply(CheckPath, "100", 500);
    expectKept(Support::Connection_Failed);
    server.KeepSilent(CheckPath);
    expectKept(Support::TimeOut);
    // Three checks and no state update: the server is never told that an undecided claim is
    // finished.
    EXPECT_THAT(Paths(server), testing::ElementsAre(CheckPath, CheckPath, CheckPath));
}

TEST_F(Claim, AnApprovalThatCannotBeSavedIsNotConfirmedAndIsPaidLater) {
    HavePendingClaim();
    server.Reply(CheckPath, "100");
    Play("kill");
    FailingFiles disk;
    // Set only after the kill, so the pending claim is already on disk and just the saves of the
    // next run fail.
    disk.FailWritesOf("Pondtrail.sav");
    // The clover shows as 400 in this run but never reaches the disk, so no state update may be
    // sent.
    Play("start 3h\nawait MainOut\nwait 4\nwhile ConfilmPanel.ScreenButton\nexpect CloverPoint 400\nkill");
    disk.Mend();
    // The old record is loaded again, so the claim is checked and paid a second time, giving 400
    // and not 800. Only now that it is saved does the update go out.
    Play("start\nawait MainOut\nuntil text 400 clover has been added\nwait 4\nexpect CloverPoint 400");
    EXPECT_THAT(Paths(server), testing::ElementsAre(CheckPath, CheckPath, UpdatePath));
}

int CheckApproval(TestGame& game) {
    CompensationServer& client = *SuperGameMaster::cServer;
    // Unidentified marks "no answer yet". Without this reset a second call on the same game would
    // see the previous result and return at once.
    client.SetErrorApprovalCheck(Support::Unidentified);
    client.ApprovalCheck(5, "IKKKKKKK");
    EXPECT_TRUE(game.RunUntil([&] { return client.approval_check_state != Support::Unidentified; }));
    return client.approval_check_state;
}

TEST(CompensationServer, SendsNothingWithoutAVerifiedHttpsHost) {
    LoopbackServer untrusted(LoopbackServer::Scheme::Https), plain;
    // Three hosts that must all be turned down: one whose certificate the settings do not name, a
    // full URL of a server with the default scheme, and an empty string.
    for (const std::string& host : {untrusted.Host(), plain.Url(), std::string()}) {
        TestGame game({.settings = "hosts: {support: '" + host + "'}"});
        EXPECT_EQ(CheckApproval(game), Support::Connection_Failed) << host;
    }
    EXPECT_TRUE(untrusted.Requests().empty());
    EXPECT_TRUE(plain.Requests().empty());
}

TEST(CompensationServer, FallsBackToTheProductionPaths) {
    LoopbackServer server(LoopbackServer::Scheme::Https);
    TestGame game({.settings = Trusting(server)});
    // All hosts lead to the same server, so only the path tells the sets apart. 1 and 2 have paths
    // of their own, while 0 and 4 both end up at the production path.
    for (const int set : {1, 2, 0, 4}) {
        SuperGameMaster::cServer->server_select = set;
        CheckApproval(game);
    }
    EXPECT_THAT(Paths(server), testing::ElementsAre("/approval_check.php", "/test/approval_check1_0_7.php",
                                                    CheckPath, CheckPath));
}

TEST(ClaimEntries, TheFirstFaultIsReported) {
    using enum TextDB;
    // Captures by value, because the returned function runs long after these parameters are gone.
    const auto on = [](int year, int month, int day) {
        return [=](ClaimEntries& e) { e.year = year, e.month = month, e.day = day; };
    };
    // Each change spoils or varies one part of an entry that is otherwise valid, and an empty
    // optional means no fault. The first case blanks everything, which shows that the address is
    // checked first.
    const std::pair<std::function<void(ClaimEntries&)>, std::optional<TextDB>> cases[]{
        {[](auto& e) { e = {}; }, ApplicationPanel_SendApplication_NoAddress},
        {[](auto& e) { e.address = "ab@cd.ef"; }, ApplicationPanel_SendApplication_InvalidAddress},
        {[](auto& e) { e.address = "ann@example.org."; }, ApplicationPanel_SendApplication_InvalidAddress},
        {[](auto& e) { e.address = "Ann ann@example.org"; }, {}},
        {[](auto& e) { e.recceptId = ""; }, ApplicationPanel_SendApplication_NoRecceptId},
        {[](auto& e) { e.recceptId = "ORDER.1234!"; }, ApplicationPanel_SendApplication_InvalidRecceptId},
        {[](auto& e) { e.recceptId = "ORDER.1234-"; }, {}},
        {[](auto& e) { e.month.reset(); }, ApplicationPanel_SendApplication_NoDate},
        {on(2017, 11, 23), ApplicationPanel_SendApplication_InvalidDate},
        {on(2017, 11, 24), {}},
        {on(2020, 2, 30), ApplicationPanel_SendApplication_InvalidDate},
        {on(2024, 5, 16), ApplicationPanel_SendApplication_InvalidDate},
        {[](auto& e) { e.itemID[3] = -1; }, ApplicationPanel_SendApplication_NoPayItem},
        {[](auto& e) { e.reason = ""; }, ApplicationPanel_SendApplication_NoReason},
    };
    for (int nth = 0; const auto& [change, fault] : cases) {
        ClaimEntries entries{"abc@de.fg", "123456789", 2024, 5, 15, {-1, -1, -1, 400}, "Lost"};
        change(entries);
        EXPECT_EQ(entries.FirstFault({2024, 5, 15, 12}), fault) << "case " << nth++;
    }
}

TEST(SupportCode, MakesTheRoundTripAndCatchesMistakes) {
    using namespace SupportUtil;
    // The stride gives 1000 ids spread over the range. They come back padded to nine digits, so 1
    // returns as "000000001". The largest id is not on the stride and is tried separately.
    for (int id = 1; id < 1'000'000'000; id += 1'000'003)
        ASSERT_EQ(xidToUid(sidToXid(id)), fmt::format("{:09}", id));
    EXPECT_EQ(xidToUid(sidToXid(999'999'999)), "999999999");

    const std::string code = sidToXid(123'456'789);
    EXPECT_THAT(code, testing::MatchesRegex("I[A-Z2-9]{7}"));
    // The first letter carries no information: any other in its place still decodes.
    EXPECT_EQ(xidToUid("x" + code.substr(1)), "123456789");
    std::string wrongSymbol = code;
    // Picks whichever of K and R differs from the symbol there, so the code is wrong whatever it
    // held.
    wrongSymbol[2] = code[2] == 'K' ? 'R' : 'K';
    // One wrong symbol, a code too short, a 0, which codes do not use, and nothing at all: each
    // gives no id.
    for (const std::string& bad : {wrongSymbol, code.substr(0, 7), code.substr(0, 7) + "0", std::string()})
        EXPECT_EQ(xidToUid(bad), std::nullopt) << bad;
}

TEST(SupportCode, IsMadeOnceSavedAndCanBeReplaced) {
    TestGame game;
    const std::string code = SupportUtil::OwnCode();
    game.Restart();
    EXPECT_EQ(SupportUtil::OwnCode(), code);
    // The new code must outlive the restart without the test saving anything itself.
    const std::string replaced = SuperGameMaster::setSupportID(-1);
    EXPECT_NE(replaced, code);
    game.Restart();
    EXPECT_EQ(SupportUtil::OwnCode(), replaced);
}

}  // namespace
