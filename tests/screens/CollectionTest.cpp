/*
 * Checks which seasonal entries the collection lists hold as the state of one game changes. Each
 * step builds on the one before: nothing found and no season, then one entry found, then a season
 * running. SeasonalIds reduces a list to the ids under test.
 */
#include "screens/records/Collection.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "data/master/Define.h"
#include "support/TestGame.h"
#include "travel/LocalEventManager.h"

namespace {

using Collection::ShowType;
using testing::ElementsAre;

std::vector<int> SeasonalIds(ShowType type) {
    std::vector<int> ids;
    for (const Collection::Entry& entry : Collection::List(type))
        if (entry.Seasonal()) ids.push_back(entry.id);
    return ids;
}

TEST(Collection, ListsASeasonalEntryOnceFoundOrWhileASeasonRuns) {
    TestGame game;
    EXPECT_THAT(SeasonalIds(ShowType::Collect), ElementsAre());
    EXPECT_THAT(SeasonalIds(ShowType::Specialty), ElementsAre());

    // A collectible's item id is its entry id plus ItemIDBorder, so this marks entry 200000 as
    // found.
    SuperGameMaster::GetItem(200000 + Define::ItemIDBorder, 1);
    EXPECT_THAT(SeasonalIds(ShowType::Collect), ElementsAre(200000));

    SuperGameMaster::localEventManager->evt = Remote::Evt::SNOW;
    EXPECT_THAT(SeasonalIds(ShowType::Collect), ElementsAre(100000, 200000));
    EXPECT_EQ(SeasonalIds(ShowType::Specialty).size(), 4);
    EXPECT_TRUE(std::ranges::is_sorted(Collection::List(ShowType::Specialty), {}, &Collection::Entry::pri));
}

}  // namespace
