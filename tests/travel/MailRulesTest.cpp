/*
 * Posts leaflets, gifts and friends' visits into a loaded game and checks the tickets, coupons and
 * mailbox that result. The tests set the season straight on the managers, so no server is needed.
 */
#include <gtest/gtest.h>

#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "data/save/EventValues.h"
#include "support/Seasons.h"
#include "support/TestGame.h"
#include "travel/EventTimerManager.h"
#include "travel/Friends.h"
#include "travel/Mailbox.h"

namespace {

using Master = SuperGameMaster;
using Mail::EvtId;

// Fixture and game in one: the game has finished loading when the constructor body runs, so mail
// and stocks from the loading are cleared too.
struct MailRules : testing::Test, TestGame {
    MailRules() {
        Record().MailList.clear();
        Record().ticket = Record().coupon = 0;
    }

    // Works on a copy, into which CreateMailEvt puts the new mail's id.
    int Post(MailEventFormat mail) const {
        Master::CreateMailEvt(mail);
        return mail.mailId;
    }
};

TEST_F(MailRules, ALeafletGivesCouponsForAsLongAsTheSeasonRuns) {
    for (const SeasonCase& at : SeasonCases) {
        SCOPED_TRACE(at);
        // The cases share one game, so the stocks must start again from zero.
        Record().ticket = Record().coupon = 0;
        at.Enter();
        const int leaflet = Post({.mailEvt = EvtId::Leaflet});
        // Out of season the answer is false and there are no coupons, but the 2 tickets still come
        // and the leaflet is used up.
        EXPECT_EQ(Mailbox::AcceptLeaflet(leaflet), at.InSeason());
        EXPECT_EQ(Master::TicketStock(), 2);
        EXPECT_EQ(Record().coupon, at.InSeason() ? 2 : 0);
        EXPECT_TRUE(Record().MailList.empty());
    }
}

// Its tickets and coupons are for saying yes to its question, which collecting everything at once never asks.
TEST_F(MailRules, CollectingEverythingGivesALeafletOnlyWhatItsOwnFieldsHold) {
    Master::remortMgr->evt = Remote::Evt::SUMMER;
    Post({.mailEvt = EvtId::Leaflet});
    Post({.mailEvt = EvtId::Leaflet, .ticket = 1});
    Post({.mailEvt = EvtId::Gift, .ticket = 3});
    Mailbox::AcceptAll();
    // The sum of the fields, 0 + 1 + 3. Had each leaflet also given the 2 tickets of an accepted
    // one, it would be 8.
    EXPECT_EQ(Master::TicketStock(), 4);
    EXPECT_EQ(Record().coupon, 0);
    EXPECT_TRUE(Record().MailList.empty());
}

// However often the garden is looked in on during a stay, its friend leaves one leaflet at the most.
TEST_F(MailRules, AVisitIsNewsOnceAndLeavesALeafletWhenItIsTold) {
    using TimerEvent::Type;
    const int friendId = Master::sDataBase->CharaDB.data.front().id;
    // The first visitor is in the character table; the second, -7, is expected to be no news.
    for (const int charaId : {friendId, -7})
        EventTimerManager::ActiveAdd(
            {.evtType = Type::Friend, .evtId = charaId, .evtValue = FriendVisit().Values()});
    // Asks for the list anew at each use, so the check after the announcement sees the visit as it
    // then stands.
    const auto visits = [] { return EventTimerManager::get_ActEvtList_forType(Type::Friend); };
    EXPECT_FALSE(Friends::IsNews(visits().back()));

    ASSERT_TRUE(Friends::IsNews(visits().front()));
    Friends::AnnounceArrival(visits().front());
    ASSERT_EQ(Record().MailList.size(), 1u);
    EXPECT_EQ(Record().MailList.front().mailEvt, EvtId::Leaflet);
    EXPECT_EQ(Record().MailList.front().senderCharaId, friendId);

    // With the mailbox emptied, the second answer cannot rest on finding the leaflet there: that
    // the visit was told has to be remembered elsewhere.
    Record().MailList.clear();
    EXPECT_FALSE(Friends::IsNews(visits().front()));
}

}  // namespace
