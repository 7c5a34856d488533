/*
 * Tests the planning of trips, from the choice of a goal, a start and a companion through the
 * route and its minutes to the finds, the postcards and the timers that a finished plan leaves
 * behind. The planner's functions are static and take few arguments, so a test mostly steers them
 * through shared state: it packs a lunch and effects, edits the save record or sets the season,
 * and then calls. What was packed stays in force until the next Pack, and several tests build on
 * that. Where chance matters, a test either scripts the dice for a scope or draws often and
 * compares the set of outcomes.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <tuple>

#include "data/master/Define.h"
#include "support/ScriptedDice.h"
#include "support/SmallGame.h"
#include "travel/EventTimerManager.h"
#include "travel/LocalEventManager.h"
#include "travel/TripPostcards.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Planner = TravelSimulator;
using Code = Planner::EventCode;
using Effects = std::vector<Planner::ItemEffect>;
using Timeline = std::vector<Planner::Event>;
using Kind = TimerEvent::Type;
using enum Item::EffectElm;
constexpr auto HP = Item::EffectType::HP, Area = Item::EffectType::AREA_DECIDE,
               Luck = Item::EffectType::ITEM_PERCENT, Speed = Item::EffectType::WAY_SPEED,
               Gear = Item::EffectType::EVT_WAY, Company = Item::EffectType::FRIENDSHIP;
// Passed by Finds for the rolls that its script does not list. A chance that needs a low roll then
// fails, unless it has reached certainty.
constexpr auto Highest = ScriptedDice::Then::Highest;

struct PlannerTest : testing::Test, SmallGame {
    // The map to search is that of the start node's area, whatever the goal is.
    static Planner::Travel Route(int start, int goal, std::vector<int> via = {}) {
        return Planner::TestTravel(Planner::TestMode::Manual, Tables().get_NodeDB_AreaName_forId(start),
                                   start, goal, via);
    }

    // Repeats a random draw and keeps the distinct results, so that a test can name exactly what
    // is possible. An outcome of 1 in 20 stays unseen in 200 draws with a chance of 0.95^200,
    // about 0.00004, so the tables need weights that are not tiny.
    template <class Draw>
    static std::set<int> Outcomes(Draw draw) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) seen.insert(draw());
        return seen;
    }
    static std::set<int> Goals(int companion = -1, int addTime = 0) {
        return Outcomes([=] { return Planner::getGoal(companion, addTime); });
    }
    // Sets the season directly, without a date. It lasts until something derives the season anew,
    // so call it after the checks that need no season.
    static void SetSeason(Remote::Evt season) { SuperGameMaster::remortMgr->evt = season; }

    // Returns the ids of what a trip along the route finds. Entries with a negative id hold no
    // item and are left out, and the dice are made first so that they are in force while getItem
    // rolls.
    static std::vector<int> Finds(const std::vector<int>& route, std::deque<int> rolls) {
        const ScriptedDice dice(std::move(rolls), Highest);
        std::vector<int> ids;
        for (const auto& item : Planner::getItem(route))
            if (item.id >= 0) ids.push_back(item.id);
        return ids;
    }

    // Expects exactly one scheduled event of the type. The size check does not stop the test, but
    // at(0) throws on an empty list, so a missing event cannot be read.
    static EventTimerFormat Only(Kind type) {
        const auto events = EventTimerManager::get_TimerEvtList_forType(type);
        EXPECT_EQ(events.size(), 1u);
        return events.at(0);
    }
};

// Node 20 can be reached directly or over node 10. The direct edge takes 50 minutes with a cut of
// 50 and 64 with two cuts of 20, which fits 100 -> 80 -> 64: cuts multiply, where adding them up
// would give 60. Fractions are dropped, so the last edge's 15 minutes become 7 and 9.
TEST_F(PlannerTest, PackedGearChangesWhichWayIsCheapest) {
    const struct {
        Effects gear;
        std::vector<int> route, minutes;
    } cases[] = {
        {{}, {0, 10, 20, 2}, {20, 70, 15}},
        {{{Speed, W_NONE, 50}}, {0, 20, 2}, {50, 7}},
        {{{Speed, W_ALL, 20}, {Speed, W_MOUNTAIN, 50}}, {0, 10, 20, 2}, {16, 40, 12}},
        {{{Speed, W_NONE, 20}, {Speed, W_NONE, 20}}, {0, 20, 2}, {64, 9}},
    };
    for (const auto& [gear, route, minutes] : cases) {
        Pack(Bun, gear);
        const auto travel = Route(0, 2);
        EXPECT_EQ(travel.route, route);
        EXPECT_EQ(travel.edgeCost, minutes);
    }
}

TEST_F(PlannerTest, ViaPointsAreVisitedInTheCheapestOrder) {
    const auto travel = Route(0, 2, {50, 20, 1});
    // The order of the stops is the planner's, not the caller's. Node 20 is passed on the way to
    // 50, yet it is listed after it.
    EXPECT_THAT(travel.pathNode, ElementsAre(1, 50, 20));
    EXPECT_THAT(travel.route, ElementsAre(0, 10, 1, 10, 20, 50, 20, 2));
    // Edges 1 and 5 are side trips, walked there and back. Edges 0, 2 and 4 take 20 + 70 + 15 =
    // 105 of the 135 minutes, which leaves 30 for both side trips.
    EXPECT_THAT(travel.edgeRoute, ElementsAre(0, 1, 1, 2, 5, 5, 4));
    EXPECT_EQ(travel.cost, 135);
}

TEST_F(PlannerTest, DetoursLieBesideTheRouteAndNeverRepeat) {
    const auto graph = Planner::getDNode("East");
    // Positions 2, 2 again, 1 and 0; then the first edge to look at from each.
    const ScriptedDice dice({2, 2, 1, 0, 2, 2, 0});
    // Three different positions are wanted, so the repeated 2 costs one more roll. Position 2 is
    // node 20 and yields 50, position 1 is node 10 and yields 1, and position 0 yields nothing:
    // the result may be shorter than the number asked for.
    EXPECT_THAT(Planner::getDetour(graph, {0, 10, 20, 2}, 3, {0, 2, 20}), ElementsAre(50, 1));
    EXPECT_THAT(Planner::getDetour(graph, {10}, 3, {1}), IsEmpty());
}

// Without the effect a trip to 1001 starts at 1000. With it the start is 1010, which is the stop
// just before 1001 on that same way.
TEST_F(PlannerTest, ATeleportStartsInTheGoalsPrefecture) {
    EXPECT_EQ(Planner::getStart(1001), 1000);
    Pack(Bun, {{Item::EffectType::TELEPORT, T_NONE, 1}});
    EXPECT_EQ(Planner::getStart(1001), 1010);
}

TEST_F(PlannerTest, AreaEffectsNarrowTheDestinations) {
    const struct {
        const char* name;
        int lunch;
        Effects effects;
        std::set<int> goals;
    } cases[] = {
        {"no weight", -1, {}, {1}},
        {"a weight of 0 is out", Bun, {}, {1, 1001}},
        {"no seasonal area by itself", Feast, {}, {1, 2, 1001}},
        {"forced", Feast, {{Area, A_EAST, -1}}, {1, 2}},
        {"forced with priority", Feast, {{Area, A_WEST, -2}, {Area, A_EAST, -1}}, {1001}},
        {"weights that round to nothing", Bun, {{Area, A_EAST, -95}, {Area, A_WEST, -50}}, {1}},
        {"campaign out of season", Feast, {{Area, A_PROMO, 100001}}, {1, 2, 1001}},
    };
    // An area with the value -1 is forced, and a lower value goes first: the West's -2 beats the
    // East's -1, so only 1001 is left. The lunch matters as well, since node 2 can be drawn with
    // the Feast but not with the Bun.
    for (const auto& [name, lunch, effects, goals] : cases) {
        Pack(lunch, effects);
        EXPECT_EQ(Goals(), goals) << name;
    }
    // The campaign effect of the last case is still packed, so the season alone turns the goals
    // from 1, 2 and 1001 into 100001. That case has to stay last. Naming an area in the call
    // passes over the effect.
    SetSeason(Remote::Evt::SNOW);
    EXPECT_THAT(Goals(), ElementsAre(100001));
    EXPECT_EQ(Planner::getGoal("West", -1, 0), 1001);
}

// The order of the gifts is the test. With collectible 0 owned, only the West still lacks one.
// With both owned, the specialties decide, and Plum and Honey are missing in the East. Once
// nothing is missing the effect no longer narrows anything.
TEST_F(PlannerTest, NewGroundIsWhereCollectiblesAndThenSpecialtiesAreMissing) {
    Pack(Feast, {{Area, A_NEW_AREA, -1}});
    SuperGameMaster::GetItem(Define::ItemIdOfCollection(0), 1);
    EXPECT_THAT(Goals(), ElementsAre(1001));
    SuperGameMaster::GetItem(Define::ItemIdOfCollection(1), 1);
    EXPECT_THAT(Goals(), ElementsAre(1, 2));
    SuperGameMaster::GetItem(Plum, 1);
    SuperGameMaster::GetItem(Honey, 1);
    EXPECT_THAT(Goals(), ElementsAre(1, 2, 1001));
}

TEST_F(PlannerTest, OneGroupOfAGoalsConditionsMustHold) {
    // An offset in seconds that goes into the check of the conditions: 180 * 86400 = 15,552,000,
    // well within an int. The game's clock itself does not move.
    constexpr int ToNovember = 180 * 86400;
    Pack(Feast);
    EXPECT_TRUE(Goals(Newt).contains(1002));
    EXPECT_FALSE(Goals(Duckling).contains(1002));
    EXPECT_FALSE(Goals(Newt, ToNovember).contains(1002));
    // FourLeaf in the bag fulfils a group of its own. The Duckling and the later date each failed
    // before, and now they pass together.
    Record().bagList[1] = FourLeaf;
    EXPECT_TRUE(Goals(Duckling, ToNovember).contains(1002));
    // A condition with an unknown name counts as not met, so a goal that depends on it stays
    // closed.
    EXPECT_FALSE(Planner::Check_Detection("_UNHEARD_OF", 0, -1, 0));
}

// Weights are laid end to end on a single roll: 30 for the Duckling covers 0 to 29, 20 for the
// Newt covers 30 to 49, and from 50 on the frog goes alone, which is -1.
TEST_F(PlannerTest, CompanionsComeByWeightUnlessOneIsForced) {
    Pack(Bun, {{Company, F_0, 30}, {Company, F_1, 20}});
    for (const auto& [roll, companion] :
         std::map<int, int>{{29, Duckling}, {30, Newt}, {49, Newt}, {50, -1}}) {
        const ScriptedDice dice({roll});
        EXPECT_EQ(Planner::GetStartTraveler(), companion) << roll;
    }
    // One effect of exactly -1 forces its companion, whatever other weights are packed for either
    // of them.
    Pack(Bun, {{Company, F_0, 90}, {Company, F_1, -1}, {Company, F_1, 20}});
    EXPECT_THAT(Outcomes(Planner::GetStartTraveler), ElementsAre(Newt));
    // For a named companion the single effect counts and not the total: 1 and -2 add up to -1, but
    // neither of them is -1.
    Pack(Bun, {{Company, F_1, 1}, {Company, F_1, -2}});
    EXPECT_THAT(Outcomes(Planner::GetStartTraveler), ElementsAre(-1)) << "a sum of -1 forces nobody";
    Pack(Bun, {{Company, F_NONE, -1}});
    EXPECT_THAT(Outcomes(Planner::GetStartTraveler), ElementsAre(Duckling, Newt));
    // For F_NONE it is the total that counts, here 2 - 3 = -1. It also overrules the -1 for F_1,
    // since the Duckling still turns up.
    Pack(Bun, {{Company, F_NONE, 2}, {Company, F_NONE, -3}, {Company, F_1, -1}});
    EXPECT_THAT(Outcomes(Planner::GetStartTraveler), ElementsAre(Duckling, Newt))
        << "friendliness that adds up to -1 lets anyone be the one forced along";

    // Effects bound to a season count only while it runs. Out of season neither companion is
    // forced, and in the snow only the winter effect is, so the Duckling stays out.
    Pack(Bun, {{Company, F_1_WINTER, -1}, {Company, F_0_SUMMER, -1}, {Area, A_PROMO, 100001}});
    EXPECT_THAT(Outcomes(Planner::GetStartTraveler), ElementsAre(-1));
    SetSeason(Remote::Evt::SNOW);
    EXPECT_THAT(Outcomes(Planner::GetStartTraveler), ElementsAre(Newt));
}

// The collectible comes at a roll below 15, so 14 brings it and 15 does not. After a miss the next
// roll picks the specialty instead: 2 gives Plum and 3 gives Honey.
TEST_F(PlannerTest, ATripBringsTheCollectibleOrElseASpecialty) {
    constexpr int Pebble = Define::ItemIDBorder;
    const std::vector route{0, 10, 1};
    // The first roll is the clover's.
    EXPECT_THAT(Finds(route, {0, 14}), ElementsAre(Pebble));
    EXPECT_THAT(Finds(route, {0, 15, 2}), ElementsAre(Plum));
    EXPECT_THAT(Finds(route, {0, 15, 3}), ElementsAre(Honey));
    // The third roll decides on a second specialty: 59 still allows it and 60 does not.
    EXPECT_THAT(Finds({0, 10, 20, 2}, {0, 0, 59, 0}), ElementsAre(Honey, Plum));
    EXPECT_THAT(Finds({0, 10, 20, 2}, {0, 0, 60}), ElementsAre(Honey));

    Pack(Bun, {{Luck, I_UP, 60}, {Area, A_PROMO, 100001}});
    // With no scripted rolls each roll is the highest, so the Pebble comes only if its chance is
    // certain: 15 + 60 + 30 = 105. Without the 30 it would be 75 and the roll would miss.
    EXPECT_THAT(Finds(route, {}), ElementsAre(Pebble)) << "a charm out of season adds 30";
    // Parentheses and not braces: this makes 30 stops at node 20, not the two numbers 30 and 20.
    // With the goal the route has 31 nodes, far more than the finds a trip brings home.
    std::vector longWay(30, 20);
    longWay.push_back(1);
    EXPECT_EQ(Finds(longWay, {}).size(), 10u);
    SuperGameMaster::GetItem(Pebble, 1);
    EXPECT_EQ(Finds(longWay, {}).size(), 11u);
}

TEST_F(PlannerTest, TheFrogRestsAndGivesUpWhenItsTimeIsSpent) {
    // Each event holds the minutes since the one before, a code and a value. The way to 1010 takes
    // 250 minutes, walked in stretches of 100 with rests of 180 between them.
    const Planner::Event start{0, Code::START, 1000}, walk{100, Code::Rest, 0},
        sleep{180, Code::RestComplete, 0};
    // H_MAXTIME counts hours. With 10 the 600 minutes end on the way: 100 + 180 + 100 + 180 + 40.
    // With 11 there are 660, and the goal is reached after 620. An H_UP of 155 lengthens the first
    // stretch from 100 to 255 minutes, so the rest falls 5 minutes beyond 1010. Without effects
    // the trip ends after 60.
    const struct {
        Effects effects;
        Timeline expected;
    } cases[] = {
        {{}, {start, {60, Code::TimeUp, 1001}}},
        {{{HP, H_MAXTIME, 5}}, {start, walk, sleep, {20, Code::TimeUp, 1001}}},
        {{{HP, H_MAXTIME, 10}}, {start, walk, sleep, walk, sleep, {40, Code::TimeUp, 1001}}},
        {{{HP, H_MAXTIME, 11}},
         {start, walk, sleep, walk, sleep, {50, Code::Arrival, 1010}, {10, Code::GOAL, 1001}}},
        {{{HP, H_MAXTIME, 8}, {HP, H_UP, 155}},
         {start, {250, Code::Arrival, 1010}, {5, Code::Rest, 0}, sleep, {5, Code::GOAL, 1001}}},
    };
    for (const auto& [effects, expected] : cases) {
        Pack(-1, effects);
        EXPECT_EQ(Planner::getEvt(Route(1000, 1001), -1), expected);
    }
}

TEST_F(PlannerTest, AnEdgesMinutesGoToItsFirstHappening) {
    // A grade that has no bonus does not cancel the other tool's.
    Pack(Bun, {{HP, H_UP, 100}, {Gear, E_MOUNTAIN, 1}, {Gear, E_MOUNTAIN, 4}});
    // No picture on the lane; on the mountain the newt, and a roll that only the tool's bonus makes a tools
    // picture.
    const ScriptedDice dice({70, 29, 0, 44});
    // The 70 minutes of the mountain edge stand at the meeting, the first thing to happen there,
    // and the picture and the arrival after it take 0. The total stays 20 + 70 + 15 = 105.
    EXPECT_EQ(Planner::getEvt(Route(0, 2), -1), (Timeline{{0, Code::START, 0},
                                                          {20, Code::Arrival, 10},
                                                          {70, Code::Traveler, Newt},
                                                          {0, Code::Picture_Tools, 2},
                                                          {0, Code::Arrival, 20},
                                                          {15, Code::GOAL, 2}}));
}

TEST_F(PlannerTest, AtMostFourChancesBecomePostcards) {
    Timeline timeline;
    for (const auto& [code, count] :
         {std::pair{Code::Picture_Unique, 2}, {Code::Picture_Tools, 3}, {Code::Picture_Normal, 5}})
        timeline.insert(timeline.end(), count, {1, code, 0});
    // Surplus chances are set to NONE and not erased. The ten steps stay in the timeline: four
    // chances and six blanks.
    TripPostcards::LimitChances(timeline);
    std::map<Code, int> kept;
    for (const auto& step : timeline) ++kept[step.code];
    EXPECT_EQ(kept, (std::map<Code, int>{{Code::Picture_Unique, 1},
                                         {Code::Picture_Tools, 1},
                                         {Code::Picture_Normal, 2},
                                         {Code::NONE, 6}}));
}

TEST_F(PlannerTest, PostcardsFollowTheToolsTheBagAndTheCompany) {
    const auto name = [](std::optional<int> id) {
        return id ? Tables().PictureDB.Find(*id)->name : "nothing";
    };
    for (const auto& [level, picture] :
         std::map<int, std::string>{{0, "scramble"}, {1, "climb"}, {2, "nothing"}}) {
        // The level has to match exactly, so 2 finds nothing although 1 has a picture. The sea
        // tool has no say at node 2.
        Pack(Bun, {{Gear, E_MOUNTAIN, level}, {Gear, E_SEA, 3}});
        EXPECT_EQ(name(TripPostcards::Tools(2)), picture);
    }
    EXPECT_EQ(name(TripPostcards::Unique(2, {})), "nothing");
    Record().bagList[1] = FourLeaf;
    EXPECT_EQ(name(TripPostcards::Unique(2, {})), "rainbow");
    EXPECT_EQ(name(TripPostcards::Destination(2, {})), "peak");
    // The same node and the same bag give another picture as soon as the Newt is along.
    EXPECT_EQ(name(TripPostcards::Destination(2, {.companion = Newt})), "picnic");
}

TEST_F(PlannerTest, APlanIsADepartureAReturnAndItsPostcards) {
    Pack(Bun, {{Luck, I_CLOVER, 7}, {Luck, I_TICKET, 2}, {Company, F_1, -1}});
    {
        // Companion and goal, then three distinct places for detours.
        const ScriptedDice dice({0, 0, 0, 1, 2});
        // The first argument delays the departure by 1000 seconds and the second fixes the goal.
        // The forced companion is the Newt.
        Planner::GoTravel(1000, 1);
    }
    // The trip lasts 1800 seconds, so the return lies at 1000 + 1800 = 2800, and lastTravelTime
    // has to agree with it. The return carries the length, 7 clovers, 2 tickets and one
    // collectible.
    EXPECT_EQ(Only(Kind::GoTravel).timeSpanSec, 1000);
    EXPECT_EQ(Only(Kind::GoTravel).activeTime, 1800);
    EXPECT_EQ(Only(Kind::BackHome).timeSpanSec, 2800);
    EXPECT_THAT(Only(Kind::BackHome).evtValue, ElementsAre(0, 1800, 7, 2, Define::ItemIDBorder, 1));
    EXPECT_EQ(Record().lastTravelTime, 2800);

    // Whole lists of values, as the save holds them, so that a change of their order shows.
    using Postcard = std::tuple<int, int, std::vector<int>>;
    std::vector<Postcard> postcards;
    for (const auto& event : EventTimerManager::get_TimerEvtList_forType(Kind::Picture))
        postcards.emplace_back(event.timeSpanSec, event.evtId, event.evtValue);
    // The first postcard is due when the first edge's 20 minutes are over, at 1000 + 1200 = 2200,
    // and the second together with the return.
    EXPECT_THAT(postcards, ElementsAre(Postcard(2200, 0, {Newt}), Postcard(2800, 4, {Newt})));
}

TEST_F(PlannerTest, TheFrogComesHomeWhateverTheGoal) {
    const struct {
        const char* name;
        int goal;
    } cases[] = {{"too far", 1001}, {"an island", 3}, {"not on the map", 77777}};
    for (const auto& [name, goal] : cases) {
        // Only expects a single event of each type, so the plan of the previous case has to go
        // first.
        EventTimerManager::ResetEvent();
        Pack(Bun, {{Luck, I_CLOVER, 7}});
        Planner::GoTravel(0, goal);
        // A goal without a route still gives a full pair of departure and return, three hours
        // apart. The values begin with -1 where a trip that reached its goal has 0, and no item
        // follows, but the clovers are kept.
        EXPECT_THAT(Only(Kind::BackHome).evtValue, ElementsAre(-1, 3 * 3600, 7, 0)) << name;
        EXPECT_EQ(Only(Kind::GoTravel).activeTime, 3 * 3600) << name;
    }
    // A start that is also the goal has no edges, so the timeline is just its two ends at minute
    // 0.
    EXPECT_EQ(Planner::getEvt(Route(1, 1), -1), (Timeline{{0, Code::START, 1}, {0, Code::GOAL, 1}}));
}

}  // namespace
