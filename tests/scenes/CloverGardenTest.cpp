/*
 * Plays the clover field in the real game, with strokes and taps in screen pixels. Most tests
 * write a clover list into the record through Plant, which opens the garden on it, then act on the
 * leaves and read the result back from the record and from the clovers still standing. Points and
 * items arrive some time after the touch, so a test has to wait before it looks. The regrowth test
 * calls the farm directly with scripted dice, and the last one is about the camera.
 */
#include <algorithm>
#include <cmath>

#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Collider.h"
#include "scenes/HomeTest.h"
#include "scenes/garden/Clover.h"
#include "scenes/garden/CloverFarm.h"
#include "scenes/garden/ObjectMaster_MainOut.h"
#include "screens/common/ConfilmPanel.h"
#include "support/ScriptedDice.h"

namespace {

class CloverGarden : public HomeTest {
protected:
    // These stand in the field, and the other places are still growing.
    void Plant(std::vector<CloverDataFormat> clovers) {
        // Fills a short list up to 20 and leaves a longer one alone. The filler needs 99999
        // seconds to grow, longer than any absence in these tests.
        clovers.resize(std::max<std::size_t>(clovers.size(), 20), {.timeSpanSec = 99999});
        Record().CloverList = clovers;
        Open(Scenes::MainOut);
    }

    static std::vector<Clover*> Standing() { return The<CloverFarm>().Object().FindAllInChildren<Clover>(); }
    // Aims 0.4 above the clover's base, at a place given relative to the farm.
    static Vec2 Leaf(float x) { return Pixel(Vec2(The<CloverFarm>().Object().Position()) + Vec2(x, 0.4f)); }
    static float CameraX() { return The<ObjectMaster_MainOut>().CameraX(); }
};

TEST_F(CloverGarden, ANewFieldHasTwentyOnTheGroundAndStaysAsItIs) {
    const std::vector<CloverDataFormat> field = Record().CloverList;
    ASSERT_EQ(field.size(), 20);
    EXPECT_EQ(field[0].element, Clover::FourLeaf);
    // Besides the certain four-leaf clover at the front, at most two others may be out of the
    // ordinary.
    EXPECT_GE(std::ranges::count(field, Clover::Ordinary, &CloverDataFormat::element), 17);

    ASSERT_EQ(Standing().size(), 20);
    for (const Clover* clover : Standing()) {
        const Vec2 place = clover->Object().Position();
        EXPECT_TRUE(The<CloverFarm>().Object().Get<PolygonCollider>().Contains(place));
        for (const Clover* other : Standing()) {
            const Vec2 apart = place - Vec2(other->Object().Position());
            // Two clovers may be close along one axis as long as they are far enough apart along
            // the other.
            EXPECT_TRUE(other == clover || std::abs(apart.x) >= 0.4f || std::abs(apart.y) >= 0.225f);
            // The lower of two clovers is drawn in front. For a clover compared with itself both
            // sides are false.
            EXPECT_EQ(clover->picture->order > other->picture->order, apart.y < 0);
        }
    }

    Open(Scenes::MainOut);
    EXPECT_EQ(Record().CloverList, field);
}

TEST_F(CloverGarden, ASweepPicksAllThatItTouchesWithoutScrollingAndIsSavedSoon) {
    Plant({{.x = -1, .point = 1}, {.x = 0, .point = 1}, {.x = 0.1f, .point = 1}, {.x = 1.4f, .point = 1}});
    const float opening = CameraX();
    player.Stroke(Leaf(-1), Leaf(0.5f));
    // The points are not yet in the record when the finger lifts. They arrive during the wait that
    // follows.
    EXPECT_EQ(Record().CloverPoint, 0);
    player.Wait(0.7);
    EXPECT_EQ(Record().CloverPoint, 3);
    EXPECT_EQ(Standing().size(), 1);
    EXPECT_EQ(CameraX(), opening);

    player.Wait(1.1);
    // Killing the player gives the game no chance to save on leaving, so the points must already
    // be on disk.
    player.Kill();
    player.Start();
    Settle();
    EXPECT_EQ(Record().CloverPoint, 3);
    EXPECT_EQ(Standing().size(), 1);

    // One second more than the longest regrowth of 14400, so the three picked clovers are back,
    // while the filler is still growing.
    Reload(14401);
    EXPECT_EQ(Standing().size(), 4);
}

TEST_F(CloverGarden, TwoFourLeafCloversShareOneDialog) {
    Plant({{.element = Clover::FourLeaf, .point = 1}, {.element = Clover::FourLeaf, .point = 1}});
    player.Tap(Leaf(0));
    player.Wait(1);
    EXPECT_EQ(SuperGameMaster::FindItemStock(1000), 2);
    // Four-leaf clovers go into the stock as item 1000 and earn no points, whatever their point
    // value says.
    EXPECT_EQ(Record().CloverPoint, 0);
    EXPECT_TRUE(The<ConfilmPanel>().IsOpen());

    player.Tap({320, 1000});
    player.Wait(0.5);
    EXPECT_FALSE(The<ConfilmPanel>().IsOpen());
    EXPECT_TRUE(Standing().empty());
}

TEST_F(CloverGarden, RegrowthEndsInsideItsBoundsWhateverTheDiceGive) {
    struct FixedDice : ScriptedDice {
        // Ignores the bounds and hands out the listed draws in order. A request for a third draw
        // would throw.
        float Uniform(float, float) override { return draws.at(next++); }
        std::vector<float> draws;
        std::size_t next = 0;
    };
    const struct {
        float u1, u2;
        int seconds;
    } cases[]{{0, 0, 14400}, {0, 0.5f, 300}, {0, 0.25f, 7200}, {1, 0.3f, 7200}, {std::exp(-0.5f), 0, 9000}};
    for (const auto [u1, u2, seconds] : cases) {
        FixedDice dice;
        dice.draws = {u1, u2};
        The<CloverFarm>().Recycle(0);
        The<CloverFarm>().SaveClover();
        EXPECT_NEAR(Record().CloverList[0].timeSpanSec, seconds, 1) << u1 << ", " << u2;
    }
}

TEST_F(CloverGarden, AnOddListIsCutToTheFieldAndHarmsNothing) {
    std::vector<CloverDataFormat> list(25, {.timeSpanSec = 500});
    list[0] = {.element = 7, .point = 1};
    list[1] = {.spriteNum = -9, .point = 1};
    list.back().timeSpanSec = 777;
    Plant(list);
    ASSERT_EQ(Record().CloverList.size(), 20);
    // The last of the 25 entries is still the last of the 20, so the cut does not simply drop the
    // tail.
    EXPECT_EQ(Record().CloverList.back().timeSpanSec, 777);

    player.Tap(Leaf(0));
    player.Wait(1);
    EXPECT_EQ(Record().CloverPoint, 1);
}

TEST_F(CloverGarden, TheViewFollowsTheFingerToTheGardensEnds) {
    // From the door, which a drag does not open.
    const Vec2 door = Pixel({1.7f, 0.6f});
    const float opening = CameraX();
    player.Stroke(door, door - Vec2(100, 0));
    player.Wait(1);
    ASSERT_EQ(World::Get().SceneName(), "MainOut");
    // A drag of 100 pixels to the left moves the view one unit to the right.
    EXPECT_NEAR(CameraX(), opening + 1, 0.01);

    player.Stroke({600, 900}, {40, 900});
    EXPECT_FLOAT_EQ(CameraX(), 1.92f);
    // The foreground moves against the camera at 0.6 of its distance: 1.92 * 0.6 = 1.152.
    EXPECT_NEAR(World::Get().FindByName("Foreground")->LocalPosition().x, -1.152, 0.001);
    player.Stroke({40, 900}, {600, 900});
    EXPECT_FLOAT_EQ(CameraX(), -1.92f);
}

}  // namespace
