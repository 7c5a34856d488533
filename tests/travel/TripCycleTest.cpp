/*
 * Follows the frog through whole cycles of lunch, departure, return and drift, first in short
 * scenes and then through a simulated year. Time passes in two ways: Pass drives the clock, the
 * timers and the simulator directly, while YearTest goes through the real loading and saving. The
 * simulator plans a trip as a departure and a return in the timer lists and keeps matching times
 * in the save record, so the tests compare the two. The year checks sums that have to balance
 * after each load, whatever the dice did.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <fstream>
#include <limits>

#include "data/master/Define.h"
#include "data/save/SaveManager.h"
#include "platform/device/SeededDice.h"
#include "scenes/tutorial/TutorialController.h"
#include "support/ScriptedDice.h"
#include "support/SmallGame.h"
#include "travel/EventTimerManager.h"
#include "travel/Trips.h"

namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Master = SuperGameMaster;
using Timers = EventTimerManager;
using Kind = TimerEvent::Type;

constexpr int Hour = 3600, Day = 24 * Hour;

struct TripCycleTest : testing::Test, SmallGame {
    // The part of a load that concerns trips, to the exact second.
    static void Pass(int seconds) {
        // The order matters: the clock moves before the timers run, and the simulator comes last
        // so that it meets the events that these seconds have made due.
        Master::deviceTime = Master::deviceTime.AddSeconds(seconds);
        Timers::Proc(seconds);
        TravelSimulator::Proc(seconds);
    }

    // One bun goes into the bag, the others onto the desk.
    void PackBuns(int count) const {
        // An item in the bag or on the desk still counts as stock, so all of them are bought,
        // including the packed one. The count must be at least 1 and leave no more than the desk's
        // eight places can hold; with 1 the desk stays as it is.
        Master::GetItem(Bun, count);
        Record().bagList[0] = Bun;
        std::fill_n(Record().deskList.begin(), count - 1, Bun);
        TravelSimulator::StandByTravel();
    }

    static int Active(Kind type) { return static_cast<int>(Timers::get_ActEvtList_forType(type).size()); }
    static int Scheduled(Kind type) {
        return static_cast<int>(Timers::get_TimerEvtList_forType(type).size());
    }
    // A departure counts once its event has run out or been looked at, so a trip that has only
    // just begun may not be included.
    static int Trips() { return Master::get_Flag(Flag::Type::GOTRAVEL); }
};

TEST_F(TripCycleTest, PackingEarlyMovesTheWholeTripForward) {
    Record().restTime = 20000;
    Record().standbyWait = 600;
    PackBuns(1);
    // The length of the trip alone, taken before anything moves: the rest comes first, and
    // lastTravelTime includes it.
    const int length = Record().lastTravelTime - 20000;
    Record().standby = true;
    // The wait of 600 is over 400 seconds before the end of this pass, so the frog left 400
    // seconds ago instead of resting for 19000 more. The rest, the return and lastTravelTime all
    // have to move by the same amount.
    Pass(1000);
    EXPECT_FALSE(Record().home);
    EXPECT_FALSE(Record().standby);
    EXPECT_EQ(Record().restTime, -400);
    EXPECT_EQ(Record().lastTravelTime, length - 400);
    EXPECT_EQ(Timers::get_TimerEvtList_forType(Kind::BackHome).at(0).timeSpanSec, length - 400);
    EXPECT_EQ(Active(Kind::GoTravel), 1);
}

// Three lunches make three trips, with nobody there to pack or to look at the results. The second
// pass shows that the drift, once begun, is not entered again.
TEST_F(TripCycleTest, ALongAbsenceEatsEveryLunchAndEndsInOneDrift) {
    PackBuns(3);
    Pass(10 * Day);
    Pass(Day);
    EXPECT_EQ(Trips(), 3);
    EXPECT_EQ(Active(Kind::BackHome), 3);
    EXPECT_EQ(Master::FindItemStock(Bun), 0);
    EXPECT_EQ(Active(Kind::Drift), 1);
    EXPECT_TRUE(Record().drift);
    EXPECT_FALSE(Record().home);
}

TEST_F(TripCycleTest, AReturnThatWasNotShownIsAnsweredOnlyOnce) {
    PackBuns(3);
    Pass(Record().lastTravelTime + 10);
    // Copies, taken when the first return is ten seconds old and the next trip is planned. The
    // return stays in the active list and must not set off another plan or take another lunch from
    // the desk on later passes.
    const auto plan = Timers::get_TimerList();
    const auto desk = Record().deskList;
    Pass(0);
    EXPECT_EQ(Timers::get_TimerList(), plan);
    Pass(60);
    EXPECT_EQ(Scheduled(Kind::BackHome), 1);
    EXPECT_EQ(Record().deskList, desk);
}

TEST_F(TripCycleTest, AReturnThatWasNotShownDoesNotPutOffTheDrift) {
    PackBuns(1);
    Pass(Record().lastTravelTime + 10);
    // One second beyond the rest. With no lunch left the drift begins, even though the return is
    // still waiting to be seen.
    Pass(Record().restTime + 1);
    EXPECT_TRUE(Record().drift);
}

TEST_F(TripCycleTest, ALoadOnTheLastSecondOfATripUsesThatTripsLunch) {
    PackBuns(2);
    // Ends exactly when the trip does. The first bun has to be used for this trip, and the second
    // must be in the bag for the next one without being eaten.
    Pass(Record().lastTravelTime);
    Pass(1);
    EXPECT_EQ(Trips(), 1);
    EXPECT_EQ(Master::FindItemStock(Bun), 1);
    EXPECT_EQ(Record().bagList[0], Bun);
}

TEST_F(TripCycleTest, ALunchCallsTheFrogBackFromItsDrift) {
    Pass(Day);
    ASSERT_TRUE(Record().drift);
    // Without a lunch this changes nothing, and the frog is not called back.
    TravelSimulator::StandByTravel();
    EXPECT_EQ(Scheduled(Kind::Return), 0);

    PackBuns(1);
    // The drift event goes at once, but the record says drifting until the frog arrives. That
    // takes at least FROG_DRIFTRETURNTIME, so one second less is not enough.
    EXPECT_EQ(Active(Kind::Drift), 0);
    Pass(Define::FROG_DRIFTRETURNTIME - 1);
    EXPECT_TRUE(Record().drift);
    Pass(Define::FROG_DRIFTRETURNTIME_MAX);
    EXPECT_TRUE(Record().home);
    EXPECT_FALSE(Record().drift);
    // The way back does not cost the lunch, which serves the trip that is now scheduled.
    EXPECT_EQ(Record().bagList[0], Bun);
    EXPECT_EQ(Scheduled(Kind::GoTravel), 1);
}

TEST_F(TripCycleTest, TheDeskFillsOnlyABagWithoutALunch) {
    Record().deskList = {Bun, Feast, FourLeaf, -1, Stick, Lamp, -1, -1};
    Record().bagList = {Bun, -1, -1, -1};
    // A bag with a lunch counts as ready, so its other slots stay empty although the desk has
    // something for each.
    EXPECT_TRUE(TravelSimulator::ResetBag());
    EXPECT_THAT(Record().bagList, ElementsAre(Bun, -1, -1, -1));

    Master::EmptyBagItem();
    EXPECT_TRUE(TravelSimulator::ResetBag());
    const auto bag = Record().bagList;
    EXPECT_THAT(bag, UnorderedElementsAre(AnyOf(Bun, Feast), FourLeaf, Stick, Lamp));
    // Which lunch is taken is left to chance, so the other one has to be the single thing still on
    // the desk.
    EXPECT_THAT(Record().deskList,
                UnorderedElementsAre(bag[0] == Bun ? Feast : Bun, -1, -1, -1, -1, -1, -1, -1));
}

// The tools on the desk are listed once: the second tool slot draws from what the first left of that list.
TEST_F(TripCycleTest, BothToolSlotsDrawFromOneListOfTheDesk) {
    Record().deskList = {Bun, -1, -1, -1, Stick, Lamp, Stick, -1};
    // The first roll takes the only lunch. The tools are listed as Stick, Lamp, Stick: 2 takes the
    // last one, and 0 then takes the first of the remaining two, so the Lamp stays behind.
    const ScriptedDice dice({0, 2, 0});
    EXPECT_TRUE(TravelSimulator::ResetBag());
    EXPECT_THAT(Record().bagList, ElementsAre(Bun, -1, Stick, Stick));
    EXPECT_THAT(Record().deskList, ElementsAre(-1, -1, -1, -1, -1, Lamp, -1, -1));
}

TEST_F(TripCycleTest, TheNotificationFollowsTheNextReturn) {
    // Refreshes the notification and gives the seconds until it appears, or -1 if none is waiting.
    // at throws if one waits under a different id.
    const auto delay = [this] {
        TravelSimulator::UpDateNotification();
        const auto& waiting = host.notifier.waiting;
        return waiting.empty()
                   ? -1
                   : waiting.at(Define::LOCAL_NOTIFICATION_UNIQUE_ID).at.SecondsSince(host.clock.Now());
    };
    Master::tutorial->tutorialStep = Tutorial::Step::f0_MO_Standby;
    Record().frogName = "Fern";
    // Time already played since the load is taken off in whole seconds: 900 - 100 = 800.
    Master::GameTimer = 100.6f;
    Timers::TimerAdd({.timeSpanSec = 900, .evtType = Kind::Return});
    EXPECT_EQ(delay(), 800);
    Timers::TimerAdd({.timeSpanSec = 7200, .evtType = Kind::BackHome});
    // A BackHome event goes before a Return, even though the Return is earlier.
    EXPECT_EQ(delay(), 7100);
    EXPECT_THAT(host.notifier.waiting.begin()->second.message, testing::HasSubstr("Fern"));
    Record().standby = true;
    Record().restTime = 3600;
    Record().standbyWait = 400;
    // Leaving after 400 instead of 3600 seconds brings the return forward by 3200: 7200 - 3200 -
    // 100 = 3900.
    EXPECT_EQ(delay(), 3900);
    // A damaged record whose rest and wait lie further apart than leaving early can move a trip: the return
    // is announced where leaving early would put it.
    Record().restTime = std::numeric_limits<int>::max();
    Record().standbyWait = std::numeric_limits<int>::min();
    // Worked out from left to right, this stays just above the smallest int.
    EXPECT_EQ(delay(), 7200 - std::numeric_limits<int>::max() - 100);

    Master::timeError = true;
    EXPECT_EQ(delay(), -1);
    // Clears the time error, so that the switched-off notice is the only reason left. Each of the
    // three reasons is tried by itself.
    Master::timeError = Record().NoticeFlag = false;
    EXPECT_EQ(delay(), -1);
    Record().NoticeFlag = true;
    Master::tutorial->tutorialStep = Tutorial::Step::e1_MI_ReStart;
    EXPECT_EQ(delay(), -1);
}

// Real files, without the wait for the disk that only a power cut would show.
struct UnflushedFiles : DiskFiles {
    // Flushed before the state is asked for, so that a failed write is reported and not hidden in
    // the buffer.
    bool Replace(const std::string& path, ByteView contents) override {
        std::remove(path.c_str());
        return (std::ofstream(path, std::ios::binary) << AsText(contents) << std::flush).good();
    }
    bool Rename(const std::string& from, const std::string& to) override {
        return std::rename(from.c_str(), to.c_str()) == 0;
    }
};

// Plays through the real loading. Its tallies live in the save record, so that they are lost and replayed
// with a load that is never saved: lunches bought as coupons, homecomings seen as visits to node 1.
struct YearTest : TripCycleTest {
    bool Chance(int percent) { return player.Range(0, 100) < percent; }

    // Draws how long the player stays away. Each chance applies only if those before it failed: 1
    // percent for up to 40 days, 9.9 for two days, about 53 for nine hours, and about 18 each for
    // an hour and for 30 seconds. Independently of that, 4 percent of the gaps are negative and
    // set the clock back.
    int DrawGap() {
        const int longest = Chance(1)    ? 40 * Day
                            : Chance(10) ? 2 * Day
                            : Chance(60) ? 9 * Hour
                            : Chance(50) ? Hour
                                         : 30;
        return Chance(4) ? -player.Range(1, 5 * Hour) : player.Range(0, longest);
    }

    static void LookAtTheResults() {
        for (const auto& event : Timers::get_ActiveList()) {
            // Visits are left to run their course, since CheckTheBooks expects exactly one, active
            // or scheduled.
            if (event.evtType == Kind::Friend) continue;
            if (event.evtType == Kind::GoTravel) Trips::CountDeparture();
            if (event.evtType == Kind::BackHome) Master::AddCount_GoalList(1);
            if (event.evtType == Kind::Picture) {
                // The picture goes together with its event; otherwise the stored pictures would
                // outnumber the Picture events.
                EXPECT_TRUE(Master::DeleteTmpPicture(event.id));
            }
            Timers::delete_ActEvt_forId(event.id);
        }
    }

    void BuyAndPack() {
        // The bag can be filled only while the frog is at home or drifting. Otherwise its slot is
        // a null pointer, which the loop skips before reading it.
        const bool inReach = Record().home || Record().drift;
        for (int* slot :
             {&Record().deskList[0], &Record().deskList[1], inReach ? &Record().bagList[0] : nullptr}) {
            if (!slot || *slot != -1 || Chance(40)) continue;
            *slot = Chance(50) ? Bun : Feast;
            Master::GetItem(*slot, 1);
            // Counts the lunches bought, the total against which CheckTheBooks sets those eaten.
            ++Record().coupon;
        }
        if (Record().home && Chance(50)) Master::SetStandby(true);
        TravelSimulator::StandByTravel();
    }

    void CheckTheBooks() {
        const SaveDataFormat& record = Record();
        for (const auto& item : record.ItemList) ASSERT_GE(item.stock, 0);
        // Packing does not lower the stock, so each lunch owned must lie in the bag or on the
        // desk, and nowhere twice.
        for (const int lunch : {Bun, Feast})
            ASSERT_EQ(Master::FindItemStock(lunch),
                      std::ranges::count(record.bagList, lunch) + std::ranges::count(record.deskList, lunch));
        ASSERT_EQ(Trips(), record.coupon - Master::FindItemStock(Bun) - Master::FindItemStock(Feast));

        // A trip that is only planned has both events scheduled, 1 - 1 = 0, while one under way
        // has only its return left, 1 - 0 = 1. The trips begun must then equal the homecomings
        // seen, those waiting to be seen and the one under way.
        const int begun = Trips() + Active(Kind::GoTravel),
                  underWay = Scheduled(Kind::BackHome) - Scheduled(Kind::GoTravel);
        ASSERT_EQ(begun, Master::GetCount_GoalList(1) + Active(Kind::BackHome) + underWay);
        ASSERT_LE(Scheduled(Kind::BackHome), 1);
        ASSERT_FALSE(record.home && record.drift);
        ASSERT_EQ(Active(Kind::Friend) + Scheduled(Kind::Friend), 1);
        ASSERT_EQ(std::ssize(Master::saveMgr->TmpPictures()), Active(Kind::Picture));
    }

    // The player's own choices; the game's dice come back into force after it.
    SeededDice player{7};
    // Has to be declared after player: the dice made last are those the game draws from.
    SeededDice game{8};
    UnflushedFiles files;
};

TEST_F(YearTest, EveryTripUsesTheBagOnceAndComesHomeOnce) {
    Timers::TimerAdd(
        {.timeSpanSec = 1, .evtType = Kind::Friend, .evtId = Mole, .evtValue = {0, 0, -1, -1, -1, 0}});
    // Saved before the first gap, so that a restart finds the visit instead of a game without one.
    Master::SaveData();
    const DateTime end = host.clock.Now().AddSeconds(365 * Day);
    while (host.clock.Now() < end) {
        SCOPED_TRACE(host.clock.Now().Format());
        if (Chance(10)) {
            // The clock moves while the game is closed, and what was not saved before is lost and
            // played again.
            host.clock.Move(DrawGap());
            Restart();
        } else {
            Away(DrawGap());
        }
        // After the clock was set back, neither the checks nor the player's turn take place until
        // a load without a time error.
        if (Master::timeError) continue;
        // A failed ASSERT leaves only CheckTheBooks, so the loop has to be stopped here.
        ASSERT_NO_FATAL_FAILURE(CheckTheBooks());
        // Now and then the results stay unseen, so that several of them pile up over later loads.
        if (Chance(25)) continue;
        LookAtTheResults();
        if (Chance(70)) BuyAndPack();
    }
    // Guards against a year in which nothing happens and all the sums balance at zero.
    EXPECT_GT(Trips(), 100);
    RecordProperty("trips", Trips());
}

}  // namespace
