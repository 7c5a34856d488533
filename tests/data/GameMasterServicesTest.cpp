/*
 * Checks the rules that SuperGameMaster's static methods keep on the record in play: caps, list
 * order, registration, range checks, waiting times and refusals. The fixture first fills the item,
 * specialty and collection tables with a few rows. A test then calls the methods and reads the
 * outcome back through their getters, the counters of get_Flag or Record() itself. The steps of a
 * test build on the same record, so their order matters.
 */
#include <gmock/gmock.h>

#include <climits>

#include "data/master/ScriptableDataBase.h"
#include "data/save/SaveManager.h"
#include "support/FailingFiles.h"
#include "support/TestGame.h"

using Item::EffectElm;
using testing::ElementsAre;
using testing::IsEmpty;
using Master = SuperGameMaster;

namespace {

// Package ids lie from 100000 up: 103000 is 100000 + 3000, a row of its own beside Plum. Orphan
// gets an item row below but no SpecialtyDB row, so it must not be found as a specialty.
constexpr int Bun = 1, Sweets = 2, Lantern = 2000, Plum = 3000, Orphan = 3001, PackagePlum = 103000;

class Services : public testing::Test, public TestGame {
protected:
    Services() {
        ScriptableDataBase& tables = *Master::sDataBase;
        const auto specialty = [](int id) {
            return ItemDataFormat{
                .id = id, .type = Item::Type::Specialty, .spend = true, .effectElm = {EffectElm::FL_FRUITS}};
        };
        tables.ItemDB.data = {{.id = Bun, .spend = true, .effectElm = {EffectElm::FL_MANJU}},
                              {.id = Sweets, .spend = true, .effectElm = {EffectElm::FL_CONPEITO}},
                              {.id = Lantern, .type = Item::Type::Tool},
                              specialty(Plum),
                              specialty(Orphan),
                              specialty(PackagePlum)};
        tables.SpecialtyDB.data = {{.id = 4, .itemId = Plum}, {.id = 100004, .itemId = PackagePlum}};
        tables.CollectDB.data = {{.id = 5}, {.id = 100005}};
    }

    static int Counter(Flag::Type type) { return Master::get_Flag(type); }
};

TEST_F(Services, CurrenciesStopAtTheirCapsAndNeverOverflow) {
    Master::getCloverPoint(50);
    // The stock may go below zero, and the counter adds up gains alone: 50 - 100 leaves -50 in
    // stock and 50 counted.
    Master::getCloverPoint(-100);
    EXPECT_EQ(Master::CloverPointStock(), -50);
    EXPECT_EQ(Counter(Flag::Type::CLOVER_NUM), 50);

    // One round is not enough for clovers: from -50 the first INT_MAX reaches INT_MAX - 50 without
    // overflow, and the second has to stop at the cap.
    for (int twice = 0; twice < 2; ++twice)
        for (const auto add :
             {Master::getCloverPoint, Master::GetTicket, Master::GetCoupon, Master::GetRequestCount})
            add(INT_MAX);
    EXPECT_EQ(std::tuple(Record().CloverPoint, Record().ticket, Record().coupon, Record().requestCount),
              std::tuple(INT_MAX, 999, 999, 3));
    EXPECT_EQ(Counter(Flag::Type::CLOVER_NUM), INT_MAX);
    Master::GetTicket(-1000);
    EXPECT_EQ(Master::TicketStock(), -1);
}

TEST_F(Services, ItemsStaySortedAndCappedAndOnlyConsumablesAreUsedUp) {
    Master::GetItem(Lantern, 150);
    Master::GetItem(Bun, 60);
    Master::GetItem(Bun, 60);
    Master::GetItem(777, 1);
    // Bun came in after Lantern but stands first, by id. 60 + 60 stops at 99, and 777, which has
    // no row in ItemDB, leaves no entry.
    EXPECT_THAT(Master::GetItemList(), ElementsAre(ItemListFormat{Bun, 99}, ItemListFormat{Lantern, 99}));

    // Lantern's row does not set spend, so its use succeeds and takes nothing, while using all 99
    // buns removes their entry.
    EXPECT_TRUE(Master::UseItem(Lantern, 1));
    EXPECT_TRUE(Master::UseItem(Bun, 99));
    EXPECT_FALSE(Master::UseItem(Bun, 1));
    EXPECT_THAT(Master::GetItemList(), ElementsAre(ItemListFormat{Lantern, 99}));
    // The stock is 1 again, yet the counter stays at 99: it neither follows the stock down nor
    // adds up the gains, 60 + 60 + 1 = 121.
    Master::GetItem(Bun, 1);
    EXPECT_EQ(Counter(Flag::Type::MANJU_NUM), 99);
}

TEST_F(Services, ACollectibleOrSpecialtyIsRegisteredAndCountedOnce) {
    for (int twice = 0; twice < 2; ++twice) {
        // A collectible's item id is its CollectDB id plus 10000: 10005 gives 5, and 110005 gives
        // 100005. The ids 35000, 10006 and 29999 match no row here.
        for (const int id : {10005, 110005, 35000, 10006, 29999, Plum, PackagePlum, Orphan})
            Master::GetItem(id, 1);
        // Empties Plum's stock, so that the second round gains it afresh and still must not count
        // it again.
        Master::UseItem(Plum, 1);
    }
    EXPECT_TRUE(Master::FindCollection(5) && Master::FindCollection(100005));
    EXPECT_TRUE(Master::FindSpecialty(Plum) && Master::FindSpecialty(PackagePlum) &&
                !Master::FindSpecialty(Orphan));
    EXPECT_THAT(Master::Get_pkg_CollectFlagsList(), ElementsAre(100005));
    EXPECT_THAT(Master::Get_pkg_SpecialtyFlagsList(), ElementsAre(100004));
    for (const Flag::Type type : {Flag::Type::COLLECT_NUM, Flag::Type::SPECIALTY_NUM, Flag::Type::FRUITS_NUM})
        EXPECT_EQ(Counter(type), 1) << EnumName(type);

    Master::AddCount_GoalList(100007);
    Master::AddCount_GoalList(100007);
    EXPECT_THAT(Master::GetList_GoalList(), IsEmpty());
    // PKG_COLLECT adds pkg and val, 100000 + 5 = 100005, whereas GOAL_ID takes the whole id in
    // val. A pkg of -1 is answered differently by type: 0 for PKG_COLLECT, 1 for PKG_SPECIALTY.
    const std::tuple<Flag::Type, int, int, int> lookups[] = {
        {Flag::Type::PKG_COLLECT, 100000, 5, 1},    {Flag::Type::PKG_COLLECT, 200000, 5, 0},
        {Flag::Type::PKG_COLLECT, -1, 5, 0},        {Flag::Type::PKG_SPECIALTY, -1, 5, 1},
        {Flag::Type::PKG_SPECIALTY, 100000, -1, 0}, {Flag::Type::GOAL_ID, 100000, 100007, 2},
        {Flag::Type::GOAL_ID, -1, 100007, 0},       {Flag::Type::DEFAULT, -1, 0, 0}};
    for (const auto& [type, pkg, val, expected] : lookups)
        EXPECT_EQ(Master::get_Flag(type, pkg, val), expected) << EnumName(type) << " " << pkg << " " << val;
}

TEST_F(Services, ValuesOutOfRangeReachNoList) {
    const SaveDataFormat before = Record();
    for (const int id : {-7, 100, 99999}) {
        Master::Set_GetAchieve(id);
        Master::Add_CollectionFailedCount(id);
        Master::set_FlagAdd(Flag::Type{id}, 1);
        Master::SetFirstFlag(Tutorial::Flag{id});
        EXPECT_FALSE(Master::CheckAchieveFlag(id) || Master::GetFirstFlag(Tutorial::Flag{id}));
    }
    // The lists have a fixed length, and one of another length is refused whole: the bag has four
    // slots, not three.
    Master::SaveBagList({1, 2, 3});
    Master::SaveDeskList_virtual({1, 2, 3, 4});
    EXPECT_TRUE(Record() == before);

    // The count is brought into 0 to 3 when it is read, so a stored 40 gives 3 and a stored -5
    // gives 0.
    for (const auto& [stored, usable] : {std::pair{-5, 0}, {2, 2}, {40, 3}}) {
        Record().collectFailedCnt[5] = stored;
        EXPECT_EQ(Master::CollectionFailedCount(5), usable);
    }
}

TEST_F(Services, DepartingEatsTheBagAndCountsTheRunOfSweets) {
    for (const int id : {Bun, Sweets, Lantern}) Master::GetItem(id, 5);
    // The run of sweets goes 1, 2, 0, 1, as the bun breaks it; the longest stays 2. Three of five
    // sweets are eaten, and Lantern stays in the bag.
    for (const int lunch : {Sweets, Sweets, Bun, Sweets}) {
        Master::SaveBagList({lunch, -1, Lantern, -1});
        Master::UseBagItem();
    }
    EXPECT_THAT(Master::GetBagList(), ElementsAre(-1, -1, Lantern, -1));
    EXPECT_EQ(Master::FindItemStock(Sweets), 2);
    EXPECT_EQ(Counter(Flag::Type::CONPEITO_COMBO), 1);
    EXPECT_EQ(Counter(Flag::Type::CONPEITO_COMBOMAX), 2);
}

TEST_F(Services, AnEarlyDepartureIsAtLeastFiveMinutesAway) {
    Master::GameTimer = 12.7f;
    // The least wait is 300 seconds on top of the whole seconds of GameTimer: 300 + 12 = 312
    // replaces 100, while 900 is long enough to stay.
    for (const auto& [wait, expected] : {std::pair{100, 312}, {900, 900}}) {
        Master::SetStandbyWait(wait);
        Master::SetStandby(true);
        EXPECT_EQ(Master::GetStandbyWait(), expected);
    }
}

TEST_F(Services, AFullMailboxDropsItsOldestMail) {
    MailEventFormat mail;
    // CreateMailEvt writes the id and date into the mail passed to it. The ids run from 0 to 100,
    // so a front id of 1 shows that mail 0 was dropped.
    for (int i = 0; i < 101; ++i) Master::CreateMailEvt(mail);
    ASSERT_EQ(Record().MailList.size(), 100u);
    EXPECT_EQ(Record().MailList.front().mailId, 1);
    EXPECT_EQ(Record().MailList.back(), mail);
    EXPECT_EQ(mail.date, Master::deviceTime);
}

TEST_F(Services, OneClaimIsPendingAtATimeAndIsCheckedAfterTwoHours) {
    EXPECT_TRUE(Master::SetApplicationData(3, "a", {1}, true));
    // The claim made with true does not block this one, which then blocks the next. Its id of 0
    // counts as a claim like another.
    EXPECT_TRUE(Master::SetApplicationData(0, "b", {2}));
    EXPECT_FALSE(Master::SetApplicationData(4, "c", {3}));
    EXPECT_THAT(Master::GetApplicationItemId(), ElementsAre(2));

    Away(7100);
    EXPECT_FALSE(Master::CheckApplicationListenerActive());
    Away(7200);
    EXPECT_TRUE(Master::CheckApplicationListenerActive());
    Master::ResetApplicationData();
    EXPECT_FALSE(Master::CheckApplicationListenerActive());
}

TEST_F(Services, TheAlbumRefusesAPictureWhenItIsFullOrCannotBeWritten) {
    const Bitmap picture({2, 2}, Bitmap::Format::Rgb);
    Master::saveMgr->album_Path.assign(59, "/album_1.sav");
    EXPECT_TRUE(Master::SavePictureList(false, picture, {}));
    EXPECT_TRUE(Master::SavePictureList(true, picture, {}));
    EXPECT_EQ(Master::GetPictureByte(true, 59), picture.EncodePng());
    EXPECT_FALSE(Master::SavePictureList(true, picture, {}));
    EXPECT_FALSE(Master::DeletePictureList(true, 60) || Master::MovePictureList(0, 60));

    // Two pages add 12 places to the 60. With room in the album again, a refusal below can come
    // only from the failing writes.
    Master::Set_AddAlbumPage(2);
    EXPECT_EQ(Master::Get_AlbumMax(), 72);
    FailingFiles files;
    files.FailWritesFrom(1);
    EXPECT_FALSE(Master::SavePictureList(true, picture, {}) || Master::DeletePictureList(true, 0));
    EXPECT_EQ(Master::GetPictureListCount(true), 60);
}

}  // namespace
