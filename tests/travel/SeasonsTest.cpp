/*
 * Checks how the date decides the season, which ids the season hides, and when the campaign mail
 * is posted. The date comes from a time server if one is set and from the device otherwise; it
 * goes into serverTime, and evt follows from it. Some tests use a bare manager and set these
 * fields by hand, while others run a whole game and let time pass. The helpers reach the running
 * game through its static members, so a game has to exist before they are called.
 */
#include <gmock/gmock.h>

#include "data/master/Define.h"
#include "support/LoopbackServer.h"
#include "support/SmallGame.h"
#include "support/TestGame.h"
#include "travel/LocalEventManager.h"

namespace {

using Remote::Evt;

LocalEventManager& Seasons() {
    return *SuperGameMaster::remortMgr;
}

// The count is signed, so it compares with the numbers in the tables without a cast.
auto CampaignMails() {
    return std::ranges::count(SuperGameMaster::saveData->MailList, Define::Promo_LeafletMailID,
                              &MailEventFormat::id);
}

TEST(Seasons, FollowTheDate) {
    // The package table says which package is whose.
    TestGame game;
    // The cases lie on the edges of the seasons. Winter runs from December 1 through the last
    // minute of February 28, so February 29 is already outside, and its last day falls in the next
    // year when it is asked for in December. The summer of 2023 ends a month later than that of
    // 2024.
    const struct {
        DateTime day;
        Evt season;
        int package;
        DateTime lastDay;
    } cases[] = {
        {{2024, 11, 30, 23, 59}, Evt::NONE, -1, {}},
        {{2024, 12, 1}, Evt::SNOW, 100000, {2025, 2, 28}},
        {{2025, 2, 28, 23, 59}, Evt::SNOW, 100000, {2025, 2, 28}},
        {{2024, 2, 29}, Evt::NONE, -1, {}},
        {{2024, 6, 20}, Evt::NONE, -1, {}},
        {{2024, 6, 21}, Evt::SUMMER, 200000, {2024, 8, 31}},
        {{2024, 9, 1}, Evt::NONE, -1, {}},
        {{2023, 9, 30, 12}, Evt::SUMMER, 200000, {2023, 9, 30}},
    };
    for (const auto& [day, season, package, lastDay] : cases) {
        SCOPED_TRACE(day.Format());
        // A new manager for each case, so that no season is carried over from the case before.
        LocalEventManager seasons;
        seasons.serverTime = day;
        seasons.SetEvent();
        EXPECT_EQ(seasons.GetEvent(), season);
        EXPECT_EQ(seasons.GetEventID(), package);
        EXPECT_EQ(seasons.GetLastEventTime(), lastDay);
    }
}

TEST(Seasons, HideWhatAPackageHoldsAndThePlayerHasNotHadWhileNoneRuns) {
    // While no season runs, ids from 100000 on are hidden unless the player has had them; 99999
    // lies just below. Any running season lifts this for the other season's package too, as 210003
    // shows in the snow.
    const struct {
        Evt season;
        int id;
        bool had, listed;
    } cases[] = {
        {Evt::NONE, 99999, false, true},  {Evt::NONE, 100000, false, false},  {Evt::NONE, 210003, true, true},
        {Evt::SNOW, 210003, false, true}, {Evt::SUMMER, 100000, false, true},
    };
    for (const auto& [season, id, had, listed] : cases) {
        SCOPED_TRACE(fmt::format("{} in {}", id, season));
        LocalEventManager seasons;
        seasons.evt = season;
        EXPECT_EQ(seasons.IsListed(id, had), listed);
    }
}

TEST(Seasons, WithoutAServerTheDeviceGivesTheDateAndOneCampaignMailWaits) {
    SmallGame game({.host = {.start = {2024, 12, 24, 9}}});
    EXPECT_EQ(Seasons().evt, Evt::SNOW);
    // Having no server set is not a failure, and the device's date is simply taken.
    EXPECT_FALSE(Seasons().getServerResult.err);
    game.Away(86400);
    // Two days in season have begun by now, December 24 and 25, yet only one mail lies in the box.
    EXPECT_EQ(CampaignMails(), 1);

    // The hour passes within December 25, so the emptied box stays empty. The day after brings a
    // new mail.
    game.Record().MailList.clear();
    game.Away(3600);
    EXPECT_EQ(CampaignMails(), 0);
    game.Away(86400);
    EXPECT_EQ(CampaignMails(), 1);
}

// As the developer's simulated years take the date: a new game's first date is a new day of the server.
TEST(Seasons, EachNewDayThatTheServerGivesInSeasonPostsTheCampaignMail) {
    TestGame game;
    game.Record().MailList.clear();
    game.Record().lastServerDateTime = SaveDataFormat::Never();
    // The calendar day counts and not 24 hours: from 21:00 to 8:00 is only 11 hours, but it posts
    // a mail.
    const struct {
        DateTime day;
        long mails;
    } cases[] = {{{2024, 12, 24, 9}, 1}, {{2024, 12, 24, 21}, 0}, {{2024, 12, 25, 8}, 1}, {{2025, 6, 1}, 0}};
    for (const auto& [day, mails] : cases) {
        SCOPED_TRACE(day.Format());
        Seasons().TakeServerTime(day);
        Seasons().ApplyServerDate();
        EXPECT_EQ(CampaignMails(), mails);
        // The date is stored out of season as well, when no mail is posted.
        EXPECT_EQ(game.Record().lastServerDateTime, day);
        // Emptied after each case, so that the count shows what that day alone has posted.
        game.Record().MailList.clear();
    }
}

TEST(Seasons, TheServerIsAskedOnceADayAndItsLastDateOutlivesAFailure) {
    LoopbackServer server;
    server.Reply("/get_time.php", "2024-08-31 10:00:00");
    SmallGame game({.settings = "hosts: {time: '" + server.Url() + "'}"});
    game.Away(3600);
    EXPECT_EQ(Seasons().evt, Evt::SUMMER);
    EXPECT_EQ(server.Requests().size(), 1u);

    // The failed request leaves the last date the server gave in place; the device's clock, five
    // days on, does not replace it.
    server.Reply("/get_time.php", "", 500);
    game.Away(5 * 86400);
    EXPECT_TRUE(Seasons().getServerResult.err);
    EXPECT_EQ(Seasons().serverTime, DateTime(2024, 8, 31, 10));

    server.Reply("/get_time.php", "2024-09-05 11:00:00");
    // One minute is enough for a new request, because a failure does not use up the day. That
    // makes three: the first success, the failure and this one.
    game.Away(60);
    EXPECT_EQ(Seasons().evt, Evt::NONE);
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST(Seasons, ADesktopWithoutANetworkStillHasItsClockAndItsOwnServers) {
    LoopbackServer server;
    server.Reply("/get_time.php", "2024-07-01 10:00:00");
    // All three start on December 24 by the device, so SUMMER can only come from the server. If a
    // server is set but fails, the season falls back to the device's date, but no campaign mail is
    // posted.
    const struct {
        std::string host;
        bool fails;
        Evt season;
    } cases[] = {
        {"", false, Evt::SNOW}, {server.Url(), false, Evt::SUMMER}, {server.Url("/gone"), true, Evt::SNOW}};
    for (const auto& [host, fails, season] : cases) {
        SCOPED_TRACE(host);
        TestGame game({.settings = "hosts: {time: '" + host + "'}", .host = {.start = {2024, 12, 24, 9}}},
                      TestGame::Begin::NotStarted);
        // The network has to be off before the game first starts, hence NotStarted above; Restart
        // then does the starting.
        game.host.http.onNetwork = false;
        game.Restart();
        EXPECT_EQ(Seasons().getServerResult.err, fails);
        EXPECT_EQ(Seasons().evt, season);
        EXPECT_EQ(CampaignMails(), fails ? 0 : 1);
    }
}

}  // namespace
