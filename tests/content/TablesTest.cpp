// What the code takes for granted in the tables of things and of the map. That parallel lists within a row
// match, and that a row's picture exists, the loader checks by itself.
#include "content/ContentTest.h"
#include "travel/TravelSimulator.h"

namespace {

using Kind = Item::Type;
using testing::ElementsAre;
using testing::IsEmpty;

// The helpers assert nothing themselves. They only answer questions about the loaded tables, so
// that a test can put them inside an expectation and add its own trace.
class RealTables : public ContentTest {
protected:
    // False both for an id that is missing and for an item of another type, so one expectation
    // covers both.
    bool Is(int itemId, Kind type) const {
        const ItemDataFormat* item = db.ItemDB.Find(itemId);
        return item && item->type == type;
    }

    // Items that IsPackageContent claims are left out, so a season's things cannot help to reach
    // the minimums in HoldAWholeGame.
    int CountAtHome(Kind type) const {
        return std::ranges::count_if(db.ItemDB.data, [=](const auto& item) {
            return item.type == type && !Define::IsPackageContent(item.id);
        });
    }

    // The area is given by its index, such as 1000, and not by its position in areaIndex. A node
    // belongs to the area that its own id leads to.
    int CountNodes(int area, Node::NodeType type) const {
        return std::ranges::count_if(db.NodeDB.data, [&](const auto& node) {
            return node.type == type && db.get_NodeDB_AreaIndex_forId(node.id) == area;
        });
    }

    // Whether the value of a destination's or a postcard's condition names something.
    bool Resolves(const std::string& code, int value) const {
        // The negated codes need an existing id as much as the plain ones do.
        if (code == "_ITEM" || code == "_NOT_ITEM") return db.ItemDB.Find(value);
        if (code == "_ACHIEVE") return db.AchieveDB.Find(value);
        // The value -1 passes here, since it is the id of the last row of PCharaDB.
        if (code == "_TRAVELER_ID" || code == "_NOT_TRAVELER_ID") return db.PCharaDB.Find(value);
        if (code == "_TRAVELER") return value == 0 || value == 1;
        // A code that is not listed here ends as false, so a misspelt one fails the test that
        // asked.
        return code == "_HALF" && (value == 1 || value == 2);
    }
};

// Returns each key again for every time it occurs after the first: 3, 5, 3, 3 gives {3, 3}, and an
// empty result means that the column is unique. Key needs its default of int because a default
// argument takes no part in deduction.
template <class Row, class Key = int>
std::vector<Key> Repeated(const Table<Row>& table, Key Row::*key = &Row::id) {
    std::set<Key> seen;
    std::vector<Key> repeated;
    for (const Row& row : table.data)
        if (!seen.insert(row.*key).second) repeated.push_back(row.*key);
    return repeated;
}

TEST_F(RealTables, IdsAndNamesAreUnique) {
    // The fold calls the inner lambda once for each table. The lambda is needed because
    // EXPECT_THAT is a statement, which a fold expression cannot hold. The type's name in the
    // message tells which table failed.
    const auto check = [](const auto&... tables) {
        ([](const auto& table) { EXPECT_THAT(Repeated(table), IsEmpty()) << typeid(table).name(); }(tables),
         ...);
    };
    // TextDB is not in this list. Its ids are counted in HasEveryTextWithItsPlaceholders.
    check(db.MailEvtDB, db.ShopDB, db.CollectDB, db.SpecialtyDB, db.CharaDB, db.PrizeDB, db.ItemDB,
          db.AchieveDB, db.PassDB, db.ReqDB, db.NodeDB, db.NConnectDB, db.NEdgeDB, db.NGoalDB, db.NItemDB,
          db.NPrefDB, db.PictureDB, db.PBackDB, db.PCharaDB, db.PTagDB, db.PRandomDB, db.LangDB);
    // Rows are also looked up by columns such as these, as search_SpecialtyDBIndex_forItemId and
    // get_PictureTagDB_forTag do. Such a lookup gives one row, so these values must be as unique
    // as ids.
    EXPECT_THAT(Repeated(db.ShopDB, &ShopDataFormat::itemId), IsEmpty());
    EXPECT_THAT(Repeated(db.SpecialtyDB, &SpecialtyDataFormat::itemId), IsEmpty());
    EXPECT_THAT(Repeated(db.PictureDB, &PictureDataFormat::name), IsEmpty());
    EXPECT_THAT(Repeated(db.PBackDB, &PictureBackDataFormat::name), IsEmpty());
    EXPECT_THAT(Repeated(db.PTagDB, &PictureTagDataFormat::tag), IsEmpty());
    EXPECT_THAT(Repeated(db.PRandomDB, &PictureRandomDataFormat::set), IsEmpty());
}

// These are floors and not exact counts: the tables may grow without a change here, but may not
// shrink below them.
TEST_F(RealTables, HoldAWholeGame) {
    EXPECT_GE(CountAtHome(Kind::LunchBox), 8);
    EXPECT_GE(CountAtHome(Kind::Amulet), 8);
    EXPECT_GE(CountAtHome(Kind::Tool), 12);
    EXPECT_GE(CountAtHome(Kind::Specialty), 30);
    EXPECT_GE(db.AchieveDB.Count(), 16);
    EXPECT_GE(db.CharaDB.Count(), 3);
    EXPECT_GE(db.ReqDB.Count(), 7);
    // One number serves in three ways here: as the id of a package, as the index of the season's
    // area, and as what PackageOf gives for the season's offers.
    for (const int season : {100000, 200000}) {
        EXPECT_TRUE(db.get_PackageDB_forId(season));
        EXPECT_GE(CountNodes(season, Node::NodeType::Goal), 2);
        const auto inSeason = [=](const auto& offer) { return Define::PackageOf(offer.id) == season; };
        EXPECT_GE(std::ranges::count_if(db.PassDB.data, inSeason), 3);
    }

    // Names and indexes are parallel, so their order counts: 1000 belongs to West. The loop below
    // relies on these indexes, hence the assertions that stop the test.
    ASSERT_THAT(db.NodeDB.areaName, ElementsAre("East", "West", "South", "North", "Winter", "Summer"));
    ASSERT_THAT(db.NodeDB.areaIndex, ElementsAre(0, 1000, 2000, 3000, 100000, 200000));
    for (const int area : {0, 1000, 2000, 3000}) {
        SCOPED_TRACE(area);
        EXPECT_GE(CountNodes(area, Node::NodeType::Path), 3);
        EXPECT_GE(CountNodes(area, Node::NodeType::Goal), 5);
        EXPECT_GE(CountNodes(area, Node::NodeType::Detour), 2);
        // The set keeps each kind of way once, so the size below is the number of different kinds
        // and not of edges.
        std::set<Node::WayType> ways;
        for (const auto& edge : db.NEdgeDB.data)
            if (db.get_NodeDB_AreaIndex_forId(edge.id) == area) ways.insert(edge.wayType);
        EXPECT_GE(ways.size(), 3u);
    }
}

TEST_F(RealTables, HaveTheRowsThatTheCodeNames) {
    // The tutorial's row has to be the first of the shop, not merely present. On an empty table
    // at() throws, which fails the test instead of reading past the end.
    EXPECT_EQ(db.ShopDB.data.at(0).id, Define::TutorialShopID);
    EXPECT_EQ(db.ShopDB.data.at(0).itemId, Define::TutorialBuyItemID);
    // This has to stop the test on failure, because the next line dereferences the found row.
    ASSERT_TRUE(Is(Define::TutorialBuyItemID, Kind::LunchBox));
    EXPECT_LE(db.ItemDB.Find(Define::TutorialBuyItemID)->price, 10);
    EXPECT_TRUE(Is(Define::FourLeafCloverID, Kind::Amulet));
    EXPECT_TRUE(Is(Define::TutorialTravelResetID, Kind::Specialty));
    EXPECT_EQ(CountOf(db.ShopDB, &ShopDataFormat::itemId, Define::RadioID), 1);
    EXPECT_TRUE(db.ReqDB.Find(0));

    EXPECT_EQ(db.AchieveDB.data.at(0).id, 0);
    EXPECT_THAT(db.AchieveDB.data.at(0).flagType, ElementsAre(Flag::Type::DEFAULT));
    // If the row is missing, value() throws and the test fails. An itemId of -1 stands for no
    // item, which the check of the prizes in ThingsReferToThingsThatExist allows too.
    const PrizeDataFormat refund = db.get_PrizeDB_forId(Define::PRIZE_WHITE_ID).value();
    EXPECT_EQ(std::tuple(refund.rank, refund.itemId, refund.stock), std::tuple(Prize::Rank::White, -1, 1));

    for (const int row : {0, 1}) {
        const MailEventFormat gift = db.get_MailEvtDB(row);
        EXPECT_EQ(gift.mailEvt, Mail::EvtId::Management);
        // The sum lets a gift hold only clover or only tickets, but not nothing.
        EXPECT_GT(gift.CloverPoint + gift.ticket, 0);
    }
    // The tutorial gives rows 0 and 1; the season sends the campaign by its id, which is also row 2.
    const MailEventFormat campaign = db.get_MailEvtDB_forId(Define::Promo_LeafletMailID).value();
    EXPECT_EQ(db.get_MailEvtDB(2).id, Define::Promo_LeafletMailID);
    EXPECT_EQ(campaign.mailEvt, Mail::EvtId::Promotion);
    EXPECT_EQ(campaign.itemId, Define::CouponID);
    // The message of this mail is the name of a picture and not words. For that reason the tests
    // of the languages pass over promotions.
    EXPECT_TRUE(assets.FindSprite(campaign.message));

    // A companion's position is its id, and the frog comes last.
    ASSERT_GE(db.PCharaDB.Count(), 4);
    // With four rows the ids must be 0, 1, 2 and -1.
    for (int row = 0; row < db.PCharaDB.Count(); ++row)
        EXPECT_EQ(db.PCharaDB.data[row].id, row + 1 < db.PCharaDB.Count() ? row : -1);
}

TEST_F(RealTables, ThingsReferToThingsThatExist) {
    for (const auto& place : db.ShopDB.data) {
        // An unknown item makes value() throw, which ends the whole test, so later places are not
        // looked at.
        const ItemDataFormat item = db.get_ItemDB_forId(place.itemId).value();
        // Comparing the two truths works both ways: a lunch box that is not marked fails, and so
        // does any other thing on sale that is.
        EXPECT_EQ(item.spend, item.type == Kind::LunchBox) << item.name;
        EXPECT_GT(item.price, 0) << item.name;
    }
    for (const auto& item : db.ItemDB.data) {
        SCOPED_TRACE(item.name);
        const bool specialty = item.type == Kind::Specialty;
        EXPECT_TRUE(item.img);
        // The search gives -1 when it finds nothing. So a specialty must have its row in
        // SpecialtyDB, and an item of another type must have none.
        EXPECT_EQ(db.search_SpecialtyDBIndex_forItemId(item.id) != -1, specialty);
        EXPECT_EQ(Holds(db.CharaDB.rowItemId, item.id), specialty);
        // This holds in one direction only: each lunch box needs a column in the goals' table, but
        // items of other types may have one as well.
        EXPECT_TRUE(item.type != Kind::LunchBox || Holds(db.NGoalDB.rowItemId, item.id));
        // The effect lists are parallel. Where the element is A_PROMO, the value at the same
        // position is the id of a goal.
        for (std::size_t i = 0; i < item.effectElm.size(); ++i)
            EXPECT_TRUE(item.effectElm[i] != Item::EffectElm::A_PROMO ||
                        db.NGoalDB.Find(item.effectValue[i]));
    }
    // The reverse of the lunch box check above: no column may belong to an item that does not
    // exist.
    for (const int column : db.NGoalDB.rowItemId) EXPECT_TRUE(db.ItemDB.Find(column)) << column;
    for (const auto& specialty : db.SpecialtyDB.data)
        EXPECT_TRUE(Is(specialty.itemId, Kind::Specialty)) << specialty.id;
    for (const auto& prize : db.PrizeDB.data)
        EXPECT_TRUE(prize.itemId == -1 || db.ItemDB.Find(prize.itemId)) << prize.id;
    for (const auto& offer : db.PassDB.data)
        EXPECT_TRUE(db.ItemDB.Find(offer.itemId) && assets.FindSprite(offer.icon) &&
                    assets.FindSprite(offer.img))
            << offer.id;
    for (const auto& guest : db.CharaDB.data) {
        // A guest's tastes are matched with the items by position, so there must be exactly one
        // for each column.
        EXPECT_EQ(guest.taste.size(), db.CharaDB.rowItemId.size()) << guest.name;
        EXPECT_TRUE(guest.img && !guest.rndPos.empty() && assets.Locate("art/" + guest.aniName + ".anm"))
            << guest.name;
    }
}

TEST_F(RealTables, EverySoundBackgroundAndPoseAtHomeIsBaked) {
    const auto baked = [this](const std::string& sound) { return assets.Locate("sound/" + sound + ".ogg"); };
    for (const auto& song : db.ReqDB.data) EXPECT_TRUE(baked(song.audio)) << song.audio;
    // The message gives the key, which still helps to find the entry when the sound's name is
    // wrong or empty.
    for (const auto& sounds : {Define::BGMDict, Define::SEDict})
        for (const auto& [key, sound] : sounds) EXPECT_TRUE(baked(sound)) << key;
    for (const auto& backgrounds : {Define::MainOutBackResource, Define::MainInBackResource})
        for (const auto& [season, path] : backgrounds) EXPECT_TRUE(assets.FindSprite(path)) << path;
    for (const auto& [motion, name] : Define::FrogMotionName)
        EXPECT_TRUE(assets.Locate("art/" + name + ".anm")) << name;
}

TEST_F(RealTables, EachAreaIsOneConnectedMap) {
    for (const auto& node : db.NodeDB.data) {
        SCOPED_TRACE(node.id);
        // The list is built from the edges' own ends and compared with the stored one in any
        // order. An edge between 1001 and 1002, say, must be listed under both nodes, and under no
        // other.
        std::vector<int> meeting;
        for (const auto& edge : db.NEdgeDB.data)
            if (Holds(edge.plug, node.id)) meeting.push_back(edge.id);
        EXPECT_THAT(db.get_NodeConnectDB_forId(node.id).value().edge,
                    testing::UnorderedElementsAreArray(meeting));
        EXPECT_TRUE(db.NPrefDB.Find(node.pathId));
        // Checked both ways: a goal without its row fails, and so does a row that belongs to a
        // path or a detour.
        EXPECT_EQ(db.NGoalDB.Find(node.id) != nullptr, node.type == Node::NodeType::Goal);
        EXPECT_EQ(db.get_PictureTagDB_forTag(node.picTag).has_value(), node.type == Node::NodeType::Goal);

        // The route runs between this node and the one whose id is the area's index. As that one
        // is the same for all the area's nodes, a cost below Unreached for each of them means that
        // the area has no separate parts.
        const auto map = TravelSimulator::getDNode(db.get_NodeDB_AreaName_forId(node.id));
        EXPECT_LT(TravelSimulator::Dijkstra(map, db.get_NodeDB_AreaIndex_forId(node.id), node.id).cost,
                  TravelSimulator::Unreached);
    }
    for (const auto& edge : db.NEdgeDB.data) {
        SCOPED_TRACE(edge.id);
        // With another number of ends the loop below would prove nothing about the edge, so the
        // test stops.
        ASSERT_EQ(edge.plug.size(), 2u);
        // Both ends must lie in the area that the edge's own id leads to, so no edge joins two
        // areas.
        for (const int end : edge.plug)
            EXPECT_TRUE(db.NodeDB.Find(end) &&
                        db.get_NodeDB_AreaIndex_forId(end) == db.get_NodeDB_AreaIndex_forId(edge.id));
        // A tag must exist exactly when its chance is above zero. A chance without a tag fails,
        // and so does a known tag that could never come up. The same goes for the encounter below,
        // where -1 means not found.
        EXPECT_EQ(db.get_PictureTagDB_forTag(edge.normalTag).has_value(), edge.nTagPer > 0);
        EXPECT_EQ(db.get_PictureTagDB_forTag(edge.toolsTag).has_value(), edge.tTagPer > 0);
        EXPECT_EQ(db.get_PictureTagDB_forTag(edge.uniqueTag).has_value(), edge.uTagPer > 0);
        EXPECT_EQ(db.search_PictureCharaDBIndex_forName(edge.enc_name) != -1, edge.enc_per > 0);
    }
}

TEST_F(RealTables, EachPrefectureYieldsWhatItIsSaidTo) {
    std::vector<int> keepsakes;
    std::set<int> specialties;
    for (const auto& prefecture : db.NPrefDB.data) {
        SCOPED_TRACE(prefecture.id);
        // Prefectures and yields share their ids, and both state the keepsake and the specialties.
        // The two statements have to be kept equal when either table changes.
        const NodeItemDataFormat yield = db.get_NodeItemDB_forId(prefecture.id).value();
        EXPECT_EQ(yield.collectionId, prefecture.collectionId);
        EXPECT_EQ(yield.specialtyId, prefecture.specialtyId);
        const std::string place = db.get_CollectDB_forId(yield.collectionId).value().place;
        for (const int item : yield.specialtyId)
            EXPECT_EQ(db.get_SpecialtyDB(db.search_SpecialtyDBIndex_forItemId(item)).place, place);
        // Keepsakes go into a vector, so that one yielded twice is counted twice. Specialties go
        // into a set, since several prefectures may yield the same one.
        keepsakes.push_back(yield.collectionId);
        specialties.insert(yield.specialtyId.begin(), yield.specialtyId.end());
    }
    for (const auto& keepsake : db.CollectDB.data)
        EXPECT_EQ(std::ranges::count(keepsakes, keepsake.id), 1) << keepsake.name;
    // Every item collected was found in SpecialtyDB above, so equal numbers mean that each
    // specialty is yielded somewhere.
    EXPECT_EQ(std::ssize(specialties), db.SpecialtyDB.Count());
}

TEST_F(RealTables, EveryConditionIsUsedAndMakesSense) {
    std::set<std::string> codes;
    for (const auto& goal : db.NGoalDB.data) {
        SCOPED_TRACE(goal.id);
        EXPECT_EQ(goal.itemPer.size(), db.NGoalDB.rowItemId.size());
        // Conditions that end on AND would count for nothing.
        EXPECT_TRUE(goal.andOr.empty() || goal.andOr.back() != Node::AND_OR::AND);
        for (std::size_t i = 0; i < goal.guideCode.size(); ++i)
            EXPECT_TRUE(Resolves(goal.guideCode[i], goal.guideVal[i]));
        codes.insert(goal.guideCode.begin(), goal.guideCode.end());
    }
    // The set must match exactly. A new code has to be added here and in Resolves, and a code that
    // no goal uses any more must be taken out.
    EXPECT_THAT(codes, testing::UnorderedElementsAre("_ITEM", "_NOT_ITEM", "_ACHIEVE", "_TRAVELER",
                                                     "_TRAVELER_ID", "_NOT_TRAVELER_ID", "_HALF"));

    for (const auto& tag : db.PTagDB.data) {
        if (tag.tagType != Picture::TagType::Goal && tag.tagType != Picture::TagType::Unique) continue;
        // The list is one entry followed by pairs of a code and its value, so its length is odd.
        // With three entries the loop reads the code at 1 and the value at 2. An even length would
        // make it read past the end, which is why this stops the test.
        ASSERT_EQ(tag.picName.size() % 2, 1u) << tag.tag;
        for (std::size_t i = 1; i < tag.picName.size(); i += 2)
            EXPECT_TRUE(Resolves(tag.picName[i], std::stoi(tag.picName[i + 1]))) << tag.tag;
    }
}

TEST_F(RealTables, UseEveryKindOfEffectCounterTagWayAndRank) {
    // Gathers the values of a list column over all rows, so it is enough that one row uses a
    // value. The next lambda does the same for a column with a single value.
    const auto inLists = []<class Row, class E>(const Table<Row>& table, std::vector<E> Row::*list) {
        std::set<E> used;
        for (const Row& row : table.data) used.insert((row.*list).begin(), (row.*list).end());
        return used;
    };
    const auto inColumn = []<class Row, class E>(const Table<Row>& table, E Row::*field) {
        std::set<E> used;
        for (const Row& row : table.data) used.insert(row.*field);
        return used;
    };
    EXPECT_THAT(Unused(inLists(db.ItemDB, &ItemDataFormat::effectType)), IsEmpty());
    EXPECT_THAT(Unused(inLists(db.ItemDB, &ItemDataFormat::effectElm)), IsEmpty());
    EXPECT_THAT(Unused(inLists(db.AchieveDB, &AchieveDataFormat::flagType)), IsEmpty());
    EXPECT_THAT(Unused(inColumn(db.PTagDB, &PictureTagDataFormat::tagType)), IsEmpty());
    EXPECT_THAT(Unused(inColumn(db.NEdgeDB, &NodeEdgeDataFormat::wayType)), IsEmpty());
    // RankMax has to stay unused: a prize with that rank would leave this list empty and fail
    // here.
    EXPECT_THAT(Unused(inColumn(db.PrizeDB, &PrizeDataFormat::rank)), ElementsAre("RankMax"));
}

}  // namespace
