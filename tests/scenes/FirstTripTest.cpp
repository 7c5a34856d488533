/*
 * Follows the tutorial's first journey from its planning to the start of its clock. Plan rolls a
 * trip and leaves a BackHome event whose values hold the haul, and StartClock later sets when that
 * event and the trip's pictures fall due. The first two tests call these functions directly on a
 * record. The third loads the house and closes the packed bag, to show that the interface sets off
 * the planning by itself.
 */
#include "travel/FirstTrip.h"

#include <gtest/gtest.h>

#include "data/master/Define.h"
#include "data/save/EventValues.h"
#include "platform/device/SeededDice.h"
#include "scenes/home/UIMaster_MainIn.h"
#include "scenes/tutorial/TutorialController.h"
#include "support/TestGame.h"
#include "travel/EventTimerManager.h"

using TimerEvent::Type;

namespace {

TEST(FirstTrip, NeverBringsACollectibleFirst) {
    TestGame game;
    game.Record().bagList = {0, 1000, -1, -1};
    int replaced = 0;
    for (std::uint32_t seed = 0; seed < 60; ++seed) {
        const SeededDice dice(seed);
        FirstTrip::Plan();
        const auto returns = EventTimerManager::get_TimerEvtList_forType(Type::BackHome);
        // Plan runs 60 times on the same record, so a single return also shows that each plan
        // replaces the one before.
        ASSERT_EQ(returns.size(), 1);
        EXPECT_EQ(returns[0].evtId, Define::TutorialGoalNodeId);
        const auto finds = Homecoming::Of(returns[0]).haul.finds;
        const int first = finds.empty() ? 0 : finds.front().id;
        EXPECT_LT(first, Define::ItemIDBorder);
        replaced += first == Define::TutorialTravelResetID;
    }
    // Makes sure that some of the seeds really did run into the replacement, since the check on
    // the border alone could pass without it.
    EXPECT_GT(replaced, 0);
}

TEST(FirstTrip, EndsOneTripsLengthAfterTheLastPage) {
    TestGame game;
    SuperGameMaster::GameTimer = 100.9f;
    const int untouched = game.Record().lastTravelTime;
    // With no return planned there is nothing to time, and the record stays as it was.
    FirstTrip::StartClock();
    EXPECT_EQ(game.Record().lastTravelTime, untouched);

    game.Record().evtList_timer = {{.timeSpanSec = 50, .evtType = Type::Friend},
                                   {.timeSpanSec = 999999, .evtType = Type::Picture},
                                   {.timeSpanSec = 999999,
                                    .evtType = Type::BackHome,
                                    .evtValue = Homecoming{.reached = true, .seconds = 3600}.Values()}};
    FirstTrip::StartClock();
    std::vector<int> spans;
    for (const EventTimerFormat& event : game.Record().evtList_timer) spans.push_back(event.timeSpanSec);
    // The 100.9 seconds played are cut to 100 and added to the trip's 3600. The picture moves
    // along with the return, while the friend's timer is not part of the trip and keeps its 50.
    EXPECT_EQ(spans, (std::vector{50, 3700, 3700}));
    EXPECT_EQ(game.Record().lastTravelTime, 3700);
}

// The player has packed the lunch and the clover and closed the bag.
TEST(FirstTrip, IsPlannedWhenThePackedBagIsClosedAndPutsThePointerAway) {
    TestGame game;
    // The step has to be in place before the tutorial is set up and the scene loads, since the
    // pointer asserted below belongs to it.
    SuperGameMaster::SetTutorialStep(Tutorial::Step::e0_MI_OpenBag);
    SuperGameMaster::tutorial->SetUpTutorial();
    SuperGameMaster::NowScene = Scenes::MainIn;
    game.world.LoadScene("MainIn");
    game.Step(2);
    const UIMaster_MainIn& ui = *game.world.Live<UIMaster_MainIn>().at(0);
    ASSERT_TRUE(ui.BagCompleteCursor->ActiveSelf());

    game.Record().bagList = {0, 1000, -1, -1};
    SuperGameMaster::SetStandby(true);
    // As the bag's button does.
    ui.BagMarkUI->SetActive(false);
    game.Step();
    EXPECT_EQ(SuperGameMaster::GetTutorialStep(), Tutorial::Step::e1_MI_ReStart);
    EXPECT_EQ(EventTimerManager::get_TimerEvtList_forType(Type::BackHome).size(), 1);
    EXPECT_FALSE(ui.BagCompleteCursor->ActiveSelf());
}

}  // namespace
