/*
 * Covers the friends who visit the garden, from the gift they leave to the way they share the
 * screen with the door. The first test draws gifts from scripted rolls with no scene at all. The
 * Visitors fixture puts friends into the record as active events and opens the garden, where the
 * CharaTable shows a guest and takes the meal. The tests then read the record's events back, or
 * ask which object a click at a given place would reach.
 */
#include <gmock/gmock.h>

#include "data/master/ScriptableDataBase.h"
#include "platform/ui/Pointer.h"
#include "scenes/HomeTest.h"
#include "scenes/garden/CharaTable.h"
#include "scenes/garden/GardenObjects.h"
#include "support/ScriptedDice.h"
#include "support/TestGame.h"
#include "travel/EventTimerManager.h"
#include "travel/ReturnGift.h"

using Define::Gift;
using testing::ElementsAre;
using TimerEvent::Type;

namespace {

TEST(ReturnGift, GoesByTheRollTheMealAndTheFriendsMemory) {
    TestGame game;
    const int meal = SuperGameMaster::sDataBase->CharaDB.rowItemId[0];
    const CharacterDataFormat guest{.cloverPow = 100, .taste = {20}};
    const struct {
        bool rare;
        std::deque<int> rolls;
        std::array<int, 3> eaten;
        Gift kind;
        int amount;
    } cases[]{{false, {79}, {}, Gift::Clover, 56},          {false, {0}, {meal, meal, 0}, Gift::Clover, 33},
              {false, {0}, {0, meal, 0}, Gift::Clover, 42}, {false, {0}, {0, 0, meal}, Gift::Clover, 50},
              {false, {80}, {}, Gift::FourClover, 1},       {false, {97}, {}, Gift::FourClover, 1},
              {false, {98}, {}, Gift::Ticket, 1},           {true, {19}, {}, Gift::Clover, 76},
              {true, {20}, {}, Gift::FourClover, 1},        {true, {69}, {}, Gift::FourClover, 1},
              {true, {70, 1}, {}, Gift::Ticket, 2},         {true, {99, 3}, {}, Gift::Ticket, 4}};
    for (const auto& [rare, rolls, eaten, kind, amount] : cases) {
        const ScriptedDice dice(rolls);
        const ItemDataFormat item{
            .id = meal, .effectElm = {rare ? Item::EffectElm::FL_RARE : Item::EffectElm::FL_NORMAL}};
        const EventTimerFormat visit{.activeTime = 7 * 1800 + 900,
                                     .evtValue = FriendVisit{.meals = eaten}.Values()};
        // A meal that the friend remembers is worth less clover the more recent it is: 56 falls to
        // 33, 42 or 50, which is 0.6, 0.75 or 0.9 of it rounded down. If the meal is remembered
        // twice, only the most recent time counts.
        const ReturnGift gift = ReturnGift::Draw(guest, item, visit);
        EXPECT_EQ(std::pair(gift.kind, gift.amount), std::pair(kind, amount)) << "roll " << rolls[0];
    }
}

class Visitors : public HomeTest {
protected:
    void Arrive(const std::vector<int>& friends, const std::vector<int>& values) {
        // Clears visits both under way and still to come, so the events added below are the only
        // ones.
        EventTimerManager::delete_Act_Timer_EvtList_forType(Type::Friend);
        for (int id = 0; const int who : friends)
            Record().evtList_active.push_back(
                {.id = id++, .timeSpanSec = 5000, .evtType = Type::Friend, .evtId = who, .evtValue = values});
        Open(Scenes::MainOut);
    }

    static int Shown() { return The<CharaTable>().Object().ChildCount(); }
    static bool LeadsIndoors(Vec2 point) {
        // Asks for the topmost click target at the point, so anything in front of the door takes
        // its place.
        return Pointer::ClickTargetAt(Pixel(point)) == &The<DoorObject>().Object();
    }
};

TEST_F(Visitors, OnlyTheFirstIsShownAndTheAbsentGetAVisit) {
    Arrive({2, 0}, {1, 0, -1, -1, -1, 1});
    EXPECT_EQ(Shown(), 1);
    const auto seeds = EventTimerManager::get_TimerEvtList_forType(Type::Friend);
    // Of friends 0 to 2 only 1 is absent, so exactly one new visit is planned. It starts with an
    // empty memory of meals and not with the values of the friends present.
    ASSERT_EQ(seeds.size(), 1);
    EXPECT_EQ(seeds[0].evtId, 1);
    EXPECT_THAT(seeds[0].evtValue, ElementsAre(0, 0, -1, -1, -1, 0));
}

TEST_F(Visitors, AMealIsRememberedAndItsGiftWaitsForTheEndOfTheStay) {
    SuperGameMaster::GetItem(3000, 2);
    Arrive({0}, {2, 0, 3001, 3002, 3003, 1});
    const auto before = Record().evtList_active;
    // An item of -1 means that nothing was chosen, and the event must stay exactly as it was.
    The<CharaTable>().selectedItem(0, -1);
    EXPECT_EQ(Record().evtList_active, before);

    The<CharaTable>().selectedItem(0, 3000);
    // The second value marks the friend as fed. The new meal goes to the front of the three
    // remembered ones, and the oldest, 3003, drops out.
    EXPECT_THAT(Record().evtList_active[0].evtValue, ElementsAre(2, 1, 3000, 3001, 3002, 1));
    EXPECT_EQ(SuperGameMaster::FindItemStock(3000), 1);
    const auto gifts = EventTimerManager::get_TimerEvtList_forType(Type::Gift);
    ASSERT_EQ(gifts.size(), 1);
    // The gift falls due when the 5000 seconds of the friend's stay are over.
    EXPECT_EQ(gifts[0].timeSpanSec, 5000);
}

TEST_F(Visitors, AnOddEventHarmsNothing) {
    // An impossible first value still shows the friend, while a friend who does not exist, as in
    // the next visit, shows nobody.
    Arrive({0}, {99, 0, -1, -1, -1, 1});
    EXPECT_EQ(Shown(), 1);
    Arrive({99}, {0, 0, -1, -1, -1, 0});
    EXPECT_EQ(Shown(), 0);
}

TEST_F(Visitors, AFriendAndNewMailEachNarrowTheDoor) {
    // The three points lie ever more narrowly within the door's reach. A friend takes the wall
    // away from it, new mail the roof as well, and the doorway itself remains.
    constexpr Vec2 Doorway{1.7f, 0.6f}, Wall{0.6f, 0.6f}, Roof{1.7f, 2.8f};
    EXPECT_TRUE(LeadsIndoors(Wall));
    Arrive({0}, {2, 0, -1, -1, -1, 1});
    EXPECT_FALSE(LeadsIndoors(Wall));
    EXPECT_TRUE(LeadsIndoors(Roof));
    The<Post>().DispNew(true);
    EXPECT_FALSE(LeadsIndoors(Roof));
    EXPECT_TRUE(LeadsIndoors(Doorway));
}

}  // namespace
