/*
 * Checks when a title counts as reached, by setting the game's shared flags and then asking the
 * rules about two hand-made titles, one without conditions and one with two.
 */
#include <gtest/gtest.h>

#include "data/SuperGameMaster.h"
#include "data/master/Rows.h"
#include "data/rules/Achievements.h"
#include "support/TestGame.h"

namespace {

using Master = SuperGameMaster;
using Flag::Sign;
using Flag::Type;

struct AchievementRules : testing::Test, TestGame {};

// A title without conditions is reached whatever its sign and value would say of a counter.
TEST_F(AchievementRules, ATitleIsReachedWithoutConditionsOrWhenAllOfThemHold) {
    const AchieveDataFormat noConditions{
        .flagType = {Type::DEFAULT}, .flagValue = {5}, .flagSign = {Sign::MORE}};
    // MORE includes the value itself, so 5 trips are enough and 4 are not. Both conditions must
    // hold: with 5 trips, a single roll breaks the second.
    const AchieveDataFormat fiveTrips{.flagType = {Type::GOTRAVEL, Type::ROLL_NUM},
                                      .flagValue = {5, 0},
                                      .flagSign = {Sign::MORE, Sign::EQUAL}};
    struct Case {
        int trips, rolls;
        bool reached;
    };
    for (const Case c : {Case{4, 0, false}, Case{5, 0, true}, Case{5, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.trips << " trips, " << c.rolls << " rolls");
        Master::set_Flag(Type::GOTRAVEL, c.trips);
        Master::set_Flag(Type::ROLL_NUM, c.rolls);
        EXPECT_TRUE(Achievements::Reached(noConditions));
        EXPECT_EQ(Achievements::Reached(fiveTrips), c.reached);
    }
}

}  // namespace
