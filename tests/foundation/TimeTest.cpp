/*
 * Checks timers, deferred actions, waits and calendar comparisons against a clock that the tests
 * move themselves. Timers here advance only through their own Update, whereas deferred actions and
 * waits run as the world's frames pass. Deferred actions depend on the object tagged Main and
 * waits on the component that hosts them, so ending either one cancels what is still pending.
 */
#include "foundation/Stage.h"
#include "foundation/time/CoroutineUtil.h"
#include "foundation/time/OneShotAction.h"
#include "foundation/time/RxUtil.h"
#include "foundation/time/TimeUtil.h"
#include "foundation/time/Timer.h"

using namespace LocalApplication;

namespace {

struct Timing : Stage {
    // A character per update: # when the action ran, and otherwise 1 or 0 for the answer.
    std::string Updates(Timer& timer, int count) {
        std::string marks;
        for (int i = 0; i < count; ++i) {
            // Comparing the count before and after shows whether this very update ran the action.
            const int before = runs;
            const bool finished = timer.Update();
            marks += runs > before ? '#' : finished ? '1' : '0';
        }
        return marks;
    }

    int runs = 0;
    const Action run = [this] { ++runs; };
};

TEST_F(Timing, ACountDownFinishesOneStepAfterItRunsOut) {
    Timer timer;
    timer.InitCountDown(3, run);
    // Three updates use up the count and the fourth runs the action. From then on the timer only
    // answers that it has finished.
    EXPECT_EQ(Updates(timer, 6), "000#11");
    timer.InitCountDownLoop(2, run);
    // The first round takes three updates, the later ones two each.
    EXPECT_EQ(Updates(timer, 7), "00#0#0#");
    timer.InitCountDown(3, run);
    // With false the timer ends without running its action.
    timer.Finish(false);
    EXPECT_EQ(Updates(timer, 2), "11");
    // The action sets up its own timer again, and the new count must survive the rest of that
    // update. It does not touch runs, so the first mark is 1 and not #.
    timer.InitCountDown(0, [&] { timer.InitCountDown(1, run); });
    EXPECT_EQ(Updates(timer, 3), "10#");
}

TEST_F(Timing, TheWallClockTimerSkipsPausesAndLongGaps) {
    auto timer = Timer::CreateSystemRealTime(1);
    const auto leftAfter = [&](double seconds) {
        host.clock.Move(seconds);
        timer.Update();
        return timer.TimeLeft() / TimeUtil::TicksPerSecond;
    };
    EXPECT_EQ(leftAfter(0.25), 0.75f);
    // A gap of 0.5 is too long to count and a clock set back is ignored, so neither changes the
    // time left. The values are exact in binary, which permits comparing for equality.
    EXPECT_EQ(leftAfter(0.5), 0.75f);
    EXPECT_EQ(leftAfter(-60), 0.75f);
    timer.Pause();
    EXPECT_EQ(leftAfter(0.25), 0.75f);
    timer.Resume();
    EXPECT_EQ(leftAfter(0.125), 0.625f);
}

TEST_F(Timing, AOneShotActionRunsOnceUntilReset) {
    OneShotAction once(run);
    once.Invoke();
    once.Invoke();
    once.Reset();
    once.Invoke();
    EXPECT_EQ(runs, 2);
}

TEST_F(Timing, DeferredActionsRunOnTimeAndEndWithTheMainObject) {
    std::vector<std::int64_t> frames;
    const Action note = [&] { frames.push_back(Time::Frame()); };
    // No object is tagged Main yet, so this request is dropped. Otherwise frame 1 would be noted
    // twice.
    RxUtil::DoNextFrame(note);
    SceneObject& main = world.Build("{name: Master, tag: Main}");
    RxUtil::DoNextFrame(note);
    RxUtil::DoNextFrame(3, [&] { RxUtil::DoEndOfFrame(note); });
    RxUtil::DoAfter(0.11, note);
    RxUtil::DoAfter(0.1, note).Stop();
    RxUtil::DoAfter(1, note);
    Step(10);
    // The action due after 1 second is still waiting here and is lost with the main object.
    main.Destroy();
    RunSeconds(2);
    EXPECT_THAT(frames, ElementsAre(1, 3, 7));
}

TEST_F(Timing, WaitsRunOnTheirHostOrAtOnce) {
    auto& component = SceneObject::Create("Host").Add<Component>();
    CoroutineUtil::CallWaitForSomeFrame(nullptr, 5, run);
    CoroutineUtil::CallWaitForSomeFrame(&component, 0, run);
    CoroutineUtil::CallWaitForMilliSeconds(&component, 1500, run);
    CoroutineUtil::CallWaitForSeconds(&component, 2, run);
    RunSeconds(1.45);
    // A missing host and a wait of 0 frames do not hold the action back, so both have run by now.
    EXPECT_EQ(runs, 2);
    RunSeconds(0.1);
    // By now 1.55 seconds have passed and the wait of 1500 has ended. The one of 2 seconds stops
    // with its host.
    component.SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(runs, 3);
}

TEST_F(Timing, DaysAreJudgedInTheRightZone) {
    using namespace TimeUtil;
    host.clock.secondsAheadOfUtc = 9 * 3600;
    // With the clock 9 hours ahead this is 5 o'clock on January 1 locally, the same instant as
    // sameLocally.
    const Moment utc(DateTime(2024, 12, 31, 20), Moment::Kind::Utc);
    const DateTime sameLocally(2025, 1, 1, 5), nineLocally(2025, 1, 1, 9);
    EXPECT_FALSE(IsAfter(utc, sameLocally) || IsAfter(sameLocally, utc));
    // 9 o'clock locally is midnight in UTC, and the day counts as over only after that instant. By
    // the local calendar utc already falls on January 1, so a second past nine is still the same
    // day.
    EXPECT_FALSE(IsAfterDay(utc, nineLocally));
    EXPECT_TRUE(IsAfterDay(utc, nineLocally.AddSeconds(1)));
    EXPECT_FALSE(IsLocalAfterDay(utc, nineLocally.AddSeconds(1)));

    host.clock.Set(DateTime(2025, 1, 1, 0, 0, 1));
    EXPECT_TRUE(IsAfterMonth(DateTime(2024, 12, 31), GetTimeOption::ServerOnly));
    // Two months from December run to the end of January.
    EXPECT_FALSE(IsAfterMonth(DateTime(2024, 12, 1), 2, GetTimeOption::Local));
    host.clock.Set(DateTime(1970, 1, 1, 9, 0, 1, 999));
    // The clock is set in local time, so 9:00:01.999 lies 1.999 seconds after the epoch.
    EXPECT_EQ(CurrentTimeMillis(), 1999);
}

}  // namespace
