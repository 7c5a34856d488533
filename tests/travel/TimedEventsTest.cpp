/*
 * Tests the two lists of timed events: those still scheduled, and those that have come due and are
 * active. Proc takes away the seconds that have passed, moves due events from the first list to
 * the second and handles those that have run out, which can use up items, post mail or schedule a
 * next visit. The tests add raw events, pass some time with Proc and then read both lists and the
 * save record. Times are relative to now, so an event handled late carries the delay into whatever
 * follows from it.
 */
#include <gmock/gmock.h>

#include "data/master/Define.h"
#include "support/ScriptedDice.h"
#include "support/SmallGame.h"
#include "travel/EventTimerManager.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Timers = EventTimerManager;
using Kind = TimerEvent::Type;

struct TimedEventsTest : testing::Test, SmallGame {
    // The id of -1 leaves the numbering to the manager. An activeTime of -1 marks an event without
    // a length, which waits in the active list instead of running out.
    static void Add(Kind type, int span, int activeTime, int evtId = 0, std::vector<int> values = {}) {
        Timers::TimerAdd({.id = -1,
                          .timeSpanSec = span,
                          .activeTime = activeTime,
                          .evtType = type,
                          .evtId = evtId,
                          .evtValue = std::move(values),
                          .trigger = activeTime == -1});
    }

    static std::vector<std::pair<int, int>> IdsAndSpans(const Timers::Events& events) {
        std::vector<std::pair<int, int>> listed;
        for (const auto& event : events) listed.emplace_back(event.id, event.timeSpanSec);
        return listed;
    }
};

// Ids follow the order of adding and the list follows the time left, so 50, 10 and 30 become the
// ids 1, 2, 0.
TEST_F(TimedEventsTest, ListsStaySortedAndReuseTheirIds) {
    for (const int span : {50, 10, 30}) Add(Kind::Return, span, -1);
    EXPECT_THAT(IdsAndSpans(Timers::get_TimerList()), ElementsAre(Pair(1, 10), Pair(2, 30), Pair(0, 50)));
    // Moves id 1 into the active list, where it is numbered anew as 0. Its old id is free again
    // and goes to the event added next.
    Timers::Proc(10);
    Timers::Proc(0);
    Add(Kind::Return, 5, -1);
    // Limited to one type, the pass leaves the Return events as they are, although an hour would
    // make them all due.
    Timers::Proc(3600, Kind::GoTravel);
    EXPECT_THAT(IdsAndSpans(Timers::get_TimerList()), ElementsAre(Pair(1, 5), Pair(2, 20), Pair(0, 40)));
    EXPECT_THAT(IdsAndSpans(Timers::get_ActiveList()), ElementsAre(Pair(0, Timers::Waiting)));
    // The 1 belongs to a scheduled event only, and the active list has no such id.
    EXPECT_FALSE(Timers::delete_ActEvt_forId(1));
}

TEST_F(TimedEventsTest, ADepartureUsesTheBagOnceItHasRunOut) {
    SuperGameMaster::GetItem(Bun, 2);
    Pack(Bun);
    Add(Kind::GoTravel, 100, 600);
    // The departure came due 60 of these 160 seconds ago, so 600 - 60 = 540 are left, and its
    // start is dated back by the same 60. The lunch is untouched as long as the event runs.
    Timers::Proc(160);
    EXPECT_EQ(Timers::get_ActEvt(0).timeSpanSec, 540);
    EXPECT_EQ(Timers::get_ActEvt(0).addTime, SuperGameMaster::Get_LoadDeviceTime().AddSeconds(-60));
    EXPECT_EQ(SuperGameMaster::FindItemStock(Bun), 2);

    Timers::Proc(600);
    // A second pass after the end must not take another lunch or count another trip.
    Timers::Proc(600);
    EXPECT_THAT(Timers::get_ActiveList(), IsEmpty());
    EXPECT_EQ(SuperGameMaster::FindItemStock(Bun), 1);
    EXPECT_EQ(SuperGameMaster::get_Flag(Flag::Type::GOTRAVEL), 1);
}

TEST_F(TimedEventsTest, AnEndedVisitSchedulesTheNextAndKeepsTheFeedingHistory) {
    Add(Kind::Friend, 0, 100, Mole, {0, 1, Plum, Honey, -1, 1});
    // Stays away for two half hours, then stays for seven, in place 2.
    const ScriptedDice dice({10, 99, 9, 7, 2});
    Timers::Proc(1100);
    ASSERT_EQ(Timers::count_TimerEvt(), 1);
    // The visit ended 1000 seconds ago, after 100 of the 1100. The next one counts from that end:
    // -1000 + 21600 + 3600 = 24200. Counting from now would put it 1000 seconds too late.
    EXPECT_EQ(Timers::get_TimerEvt(0).timeSpanSec, -1000 + 21600 + 3600);
    EXPECT_EQ(Timers::get_TimerEvt(0).activeTime, 7 * 1800);
    // Plum, Honey and -1 are carried over to the next visit, while the place is new and the values
    // around them go back to 0.
    EXPECT_THAT(Timers::get_TimerEvt(0).evtValue, ElementsAre(2, 0, Plum, Honey, -1, 0));
    EXPECT_THAT(Timers::get_ActiveList(), IsEmpty());
}

TEST_F(TimedEventsTest, AVisitDueThisVerySecondIsNotLost) {
    Add(Kind::Friend, 0, 0, Mole, {0, 0, -1, -1, -1, 0});
    const ScriptedDice dice;
    // The visit has no length and ended exactly this long ago, and no extra waiting is drawn, so
    // the next one is due in 0 seconds. It has to be kept in the schedule.
    Timers::Proc(Define::FRIEND_VISIT_COOL);
    ASSERT_EQ(Timers::count_TimerEvt(), 1);
    EXPECT_EQ(Timers::get_TimerEvt(0).timeSpanSec, 0);
}

TEST_F(TimedEventsTest, AShyFriendDoesNotStay) {
    Add(Kind::Friend, 1, 0, Wren, {0, 0, -1, -1, -1, 0});
    // The longest absence covers many visits. Whatever is drawn, the next one must lie in the
    // future, still with a length of 0.
    Timers::Proc(Define::TIMESPAN_MAX);
    EXPECT_GT(Timers::get_TimerEvt(0).timeSpanSec, 0);
    EXPECT_EQ(Timers::get_TimerEvt(0).activeTime, 0);
}

TEST_F(TimedEventsTest, GiftsBecomeMailEvenInAFullMailbox) {
    Record().MailList.assign(Define::MAIL_MAX, {});
    // The first value picks the kind of gift, which is clovers, an item or tickets, and the second
    // is the amount. Spans of 10, 11 and 12 fix the order of the mails.
    for (const int kind : {0, 1, 2}) Add(Kind::Gift, 10 + kind, -1, Mole, {kind, 5});
    Timers::Proc(60);
    const auto& mails = Record().MailList;
    // The box keeps its size: three old mails made room, and the new ones stand at the end.
    ASSERT_EQ(mails.size(), 100u);
    EXPECT_EQ(mails[97].CloverPoint, 5);
    EXPECT_EQ(std::tuple(mails[98].itemId, mails[98].itemStock, mails[98].CloverPoint),
              std::tuple(1000, 5, 0));
    EXPECT_EQ(mails[99].ticket, 5);
    EXPECT_THAT(mails[99].title, testing::HasSubstr(Tables().CharaDB.Find(Mole)->name));
    EXPECT_THAT(Timers::get_ActiveList(), IsEmpty());
}

TEST_F(TimedEventsTest, EventsThatCannotBeHandledAreDropped) {
    // Overdue, due within the pass and not yet due: the last kind has to go as well, although its
    // time has not come. The events name an unknown character or picture, or carry too few values.
    for (const int span : {-1, 5, 500}) {
        Add(Kind::Friend, span, 0, 99, {0, 0, -1, -1, -1, 0});
        Add(Kind::Friend, span, 0, Mole, {0});
        Add(Kind::Gift, span, -1, 99, {0, 5});
        Add(Kind::Gift, span, -1, Mole, {0});
        Add(Kind::Picture, span, -1, 99, {-1});
        Add(Kind::Picture, span, -1, 0, {});
        Add(Kind::BackHome, span, -1, 1, {0});
    }
    // Emptied so that any mail found later could only come from the broken gifts.
    Record().MailList.clear();
    Timers::Proc(10);
    EXPECT_THAT(Timers::get_TimerList(), IsEmpty());
    EXPECT_THAT(Timers::get_ActiveList(), IsEmpty());
    EXPECT_THAT(Record().MailList, IsEmpty());
}

}  // namespace
