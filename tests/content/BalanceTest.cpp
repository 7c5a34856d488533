// The promises that are cheap to check. `pondtrail-world simulate` judges the rest.
#include "content/ContentTest.h"
#include "world/Simulation.h"

namespace {

using Balance = ContentTest;

// Tries a hundred seeds with one simulated day each. The limit of 3 * 60 is in minutes, so a first
// postcard after 180 still passes. If none came at all, value() throws, which fails the test and
// leaves the later seeds untried.
TEST_F(Balance, TheFirstTripAlwaysArrivesAndWritesWithinThreeHours) {
    for (int seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(seed);
        const Diary diary = Simulate(Temper::Easygoing, seed, 1);
        EXPECT_LE(diary.firstPostcard.value(), 3 * 60);
        EXPECT_TRUE(diary.destinations.contains(Define::TutorialGoalNodeId));
    }
}

// Changes one thing at a time against the sandwich without tools: a cheaper lunch must reach fewer
// destinations, and better tools more. The 20 is a fixed number, so a map with more or fewer
// reachable destinations needs a new figure here.
TEST_F(Balance, ADearLunchOrFineToolsGoFurtherAndTogetherEverywhere) {
    constexpr int SeedBun = 0, CressSandwich = 2, PumpkinStew = 5;
    const int withASandwich = MeasureReach(CressSandwich, Kit::None).destinations;
    EXPECT_LT(MeasureReach(SeedBun, Kit::None).destinations, withASandwich);
    EXPECT_GT(MeasureReach(CressSandwich, Kit::Fine).destinations, withASandwich);
    EXPECT_EQ(MeasureReach(PumpkinStew, Kit::Fine).destinations, 20);
}

TEST_F(Balance, AFewPlayersFindEverythingBetweenThemInAYear) {
    Diary all;
    for (int seed = 1; seed <= 3; ++seed) {
        Diary diary = Simulate(Temper::Purposeful, seed, 365);
        EXPECT_EQ(diary.wentWithout, 0);
        // Of 100 trips, at least 85 must arrive.
        EXPECT_GE(diary.arrivals, diary.trips * 0.85);
        // Pools the finds of all the players. What one of them missed is no failure as long as
        // another found it.
        for (const auto list : {&Diary::destinations, &Diary::postcards, &Diary::specialties,
                                &Diary::keepsakes, &Diary::titles})
            (all.*list).merge(diary.*list);
    }
    // Returns the ids rather than a count, so that a failure prints which rows nobody found.
    const auto missing = [](const auto& table, const FirstDays& had) {
        std::vector<int> ids;
        for (const auto& row : table.data)
            if (!had.contains(row.id)) ids.push_back(row.id);
        return ids;
    };
    EXPECT_THAT(missing(db.NGoalDB, all.destinations), testing::IsEmpty());
    EXPECT_THAT(missing(db.PictureDB, all.postcards), testing::IsEmpty());
    EXPECT_THAT(missing(db.SpecialtyDB, all.specialties), testing::IsEmpty());
    EXPECT_THAT(missing(db.CollectDB, all.keepsakes), testing::IsEmpty());
    EXPECT_THAT(missing(db.AchieveDB, all.titles), testing::IsEmpty());
}

}  // namespace
