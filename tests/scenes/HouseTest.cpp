/*
 * Looks at the house in the running game: what the frog does at a given hour, what stands still
 * when it is out, and when coming back to the game reloads the scene. The tests write into the
 * record or set a flag on a live object, let the game react, and look the objects up again. That
 * fresh lookup matters in the last test, where a reload replaces the scene and its master.
 */
#include "scenes/HomeTest.h"
#include "scenes/animation/AnmAnimation.h"
#include "scenes/home/HouseObjects.h"
#include "scenes/masters/PlaySceneMaster.h"
#include "services/ads/AdMobManager.h"

namespace {

using House = HomeTest;

TEST_F(House, TheFrogsPastimeFollowsItsPatternByTheHour) {
    // The rest counts down from 43200 seconds. One second short of four hours in, pattern 0 still
    // shows its first pose, and at exactly four hours the next. More than 43200 left counts as the
    // beginning, and a negative rest as the end.
    const struct {
        int pattern, restLeft;
        std::string pose;
    } cases[]{{0, 99999, "syokuzi_ie"},
              {0, 43200 - 4 * 3600 + 1, "syokuzi_ie"},
              {0, 43200 - 4 * 3600, "dokusyo_ie"},
              {1, 43200 - 6 * 3600, "inemuri_ie"},
              {0, 3599, "sagyou_ie"},
              {2, -99999, "hikki_ie"}};
    Open(Scenes::MainIn);
    for (const auto& [pattern, restLeft, pose] : cases) {
        Record().frogMotion = pattern;
        Record().restTime = restLeft;
        The<Frog>().CreateCheck();
        EXPECT_EQ(The<Frog>().Object().Get<AnmAnimationObj>().aniName, "AniAnimation/MainIn/" + pose)
            << restLeft;
        EXPECT_EQ(Record().frogMotion, pattern);
    }
    // Patterns run from 0 to 2. A number on either side is replaced by a valid one, whereas the
    // valid ones above were left alone.
    for (const int undrawn : {-1, 3}) {
        Record().frogMotion = undrawn;
        The<Frog>().CreateCheck();
        EXPECT_TRUE(Record().frogMotion >= 0 && Record().frogMotion < 3);
    }
}

TEST_F(House, NothingMovesWhileTheFrogIsAway) {
    Record().home = false;
    Open(Scenes::MainIn);
    EXPECT_TRUE(World::Get().Live<AnmAnimation>().empty());
    EXPECT_FALSE(The<Radio>().Object().Active());
}

TEST_F(House, AResumeReloadsUnlessARewardAGraceOrAPurchaseExcusesIt) {
    const auto resumeReloads = [this] {
        // The reference turns null once its master is destroyed, which is how a reload shows.
        const Ref<PlaySceneMaster> before = &The<PlaySceneMaster>();
        Reload();
        return !before;
    };
    for (const Scenes scene : {Scenes::MainOut, Scenes::MainIn}) {
        Open(scene);
        SuperGameMaster::admobMgr->noReload_rewardVideo = true;
        EXPECT_FALSE(resumeReloads());

        The<PlaySceneMaster>().SetReloadTimer(1);
        player.Wait(0.5);
        EXPECT_FALSE(resumeReloads());
        // Lets the grace run out, 1.1 seconds in all, or it would hide whether the purchase alone
        // prevents the reload.
        player.Wait(0.6);

        The<PlaySceneMaster>().SaveAndStopReload(true);
        EXPECT_FALSE(resumeReloads());
        The<PlaySceneMaster>().SaveAndStopReload(false);
        EXPECT_TRUE(resumeReloads());
    }
}

}  // namespace
