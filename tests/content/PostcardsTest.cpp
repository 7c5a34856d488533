/*
 * Checks that the tables behind the postcards agree with one another and with the image files.
 * Counts and list sizes come first, then a walk from the map's tags to the designs they can send.
 * The fixture's helpers next follow each name in a design through its random set to a layer or
 * pose, and on to an image that must have visible pixels. Last, each design is composed with each
 * traveller, which shows what the tables alone cannot: complaints in the journal and gaps in the
 * picture.
 */
#include "content/ContentTest.h"
#include "pictures/PostcardComposer.h"
#include "platform/core/Journal.h"

namespace {

using Picture::TagType;

class RealPostcards : public ContentTest {
protected:
    // The listener is not part of the fixture and would outlast it, so it is cleared here even
    // when a test ends early.
    ~RealPostcards() override { Journal::SetListener({}); }

    // Everything that the composer may choose for a name of this design.
    std::vector<std::string> Choices(const PictureDataFormat& design, const std::string& name) const {
        // A name without a random set stands for itself, also in a design that uses random sets.
        const auto set = design.randomSet ? db.get_PictureRandomDB_forRandom(name) : std::nullopt;
        return set ? set->setName : std::vector{name};
    }

    // True if the image exists and has at least one pixel that is not fully transparent. Designs
    // share images, so a path that passed is remembered and not read again. One that failed is
    // not, and is reported for each design that uses it.
    bool HasInk(const std::string& path) {
        if (inked.contains(path)) return true;
        const Sprite sprite = assets.FindSprite(path);
        if (!sprite) return false;
        const auto bitmap = sprite.texture->Pixels();
        // The texture is let go at once, so that going through all the images does not keep them
        // all loaded. The bitmap is still read after this.
        sprite.texture->Unload();
        return std::ranges::any_of(bitmap->Pixels(), &Pixel::a) && inked.insert(path).second;
    }

    // The ASSERTs leave only this helper, so one bad name does not keep the caller from checking
    // the rest.
    void CheckLayer(const PictureDataFormat& design, const std::string& name) {
        ASSERT_THAT(Choices(design, name), testing::Not(testing::IsEmpty())) << name;
        for (const auto& choice : Choices(design, name)) {
            const auto layer = db.get_PictureBackDB_forName(choice);
            ASSERT_TRUE(layer && !layer->path.empty()) << choice;
            // Either no random position at all or a complete set of four numbers.
            EXPECT_THAT(layer->rndPos.size(), testing::AnyOf(0u, 4u)) << choice;
            for (const auto& path : layer->path) EXPECT_TRUE(HasInk(path)) << path;
        }
    }

    void CheckPose(const PictureDataFormat& design, int traveller, const std::string& pose) {
        for (const auto& choice : Choices(design, pose)) {
            // The column is -1 for an unknown pose name. The test for it must stay before the
            // lookup, since at() would throw.
            const int column = db.search_PictureCharaDB_posePathIndex_forPoseName(choice);
            EXPECT_TRUE(column != -1 && HasInk(db.PCharaDB.Find(traveller)->posePath.at(column)))
                << choice << " of traveller " << traveller;
        }
    }

    std::set<std::string> inked;
};

TEST_F(RealPostcards, AreManyAndVaried) {
    using Design = PictureDataFormat;
    EXPECT_EQ(CountOf(db.PictureDB, &Design::type, Picture::Type::Goal), db.NGoalDB.Count());
    EXPECT_GE(CountOf(db.PictureDB, &Design::type, Picture::Type::Normal), 16);
    EXPECT_GE(CountOf(db.PictureDB, &Design::type, Picture::Type::Tools), 12);
    EXPECT_GE(CountOf(db.PictureDB, &Design::type, Picture::Type::Unique), 8);
    for (const auto& traveller : db.PCharaDB.data) {
        EXPECT_EQ(traveller.posePath.size(), db.PCharaDB.poseNameList.size());
        // Paths may be empty where a traveller lacks a pose, so only the filled ones count: 12 are
        // needed for id -1 and 4 for the others.
        const auto poses = std::ssize(traveller.posePath) - std::ranges::count(traveller.posePath, "");
        EXPECT_GE(poses, traveller.id == -1 ? 12 : 4) << traveller.name;
    }

    // A postcard event may bring any companion, and the composer looks each one up by its id.
    const auto companions = static_cast<std::size_t>(db.PCharaDB.Count() - 1);
    for (const auto& design : db.PictureDB.data) {
        EXPECT_EQ(design.travelerPose.size(), companions) << design.name;
        EXPECT_EQ(design.travelerPos.size(), companions) << design.name;
        EXPECT_EQ(design.refrogPos.size(), companions) << design.name;
        // These come again and again.
        EXPECT_TRUE(design.type != Picture::Type::Normal || (design.randomSet && design.view != Vec2(0)))
            << design.name;
    }
}

TEST_F(RealPostcards, AreExactlyThoseThatTheMapsTagsLeadTo) {
    std::vector<std::string> tags;
    for (const auto& node : db.NodeDB.data) tags.push_back(node.picTag);
    for (const auto& edge : db.NEdgeDB.data)
        tags.insert(tags.end(), {edge.normalTag, edge.toolsTag, edge.uniqueTag});
    // A node or an edge may leave a tag empty, which leads to no postcard.
    std::erase(tags, "");

    std::set<std::string> sent, drawn;
    // The list serves as a stack: a tag that stands for a set puts its members back on it, until
    // only tags that name designs are left. Reaching a tag twice does no harm, but a set that
    // contained itself would keep this loop from ending.
    while (!tags.empty()) {
        const auto tag = db.get_PictureTagDB_forTag(tags.back());
        ASSERT_TRUE(tag && !tag->picName.empty()) << tags.back();
        tags.pop_back();
        const auto& names = tag->picName;
        // Relies on the order of the enumeration, in which the kinds from TagSet_Tools on hold
        // tags instead of designs. A new kind has to go on the right side of that mark.
        if (tag->tagType >= TagType::TagSet_Tools)
            tags.insert(tags.end(), names.begin(), names.end());
        else if (tag->tagType == TagType::Goal || tag->tagType == TagType::Unique)
            sent.insert(names.front());
        else
            sent.insert(names.begin(), names.end());
        EXPECT_TRUE(tag->tagType != TagType::Tools || names.size() == Define::PICTURE_TOOLS_PLUSPER.size())
            << tag->tag;
    }
    for (const auto& design : db.PictureDB.data) drawn.insert(design.name);
    // Fails both ways: for a tag that names a design that does not exist, and for a design that no
    // tag leads to.
    EXPECT_THAT(sent, testing::ContainerEq(drawn));
}

// The composer passes over a missing image in silence, and draws only one member of each random set.
TEST_F(RealPostcards, HaveInkInEveryLayerAndPoseThatCanBeChosen) {
    // Checked by its path, because the loop below only follows names that the designs give.
    EXPECT_TRUE(HasInk("Picture/photo_frame"));
    for (const auto& design : db.PictureDB.data) {
        SCOPED_TRACE(design.name);
        for (const auto& layers : {design.backImage, design.frontImage})
            for (const auto& name : layers) CheckLayer(design, name);
        // The frog is the traveller with id -1, and both of its poses must be drawable.
        CheckPose(design, -1, design.frogPose);
        CheckPose(design, -1, design.frogPose_s);
        for (int companion = 0; companion < std::ssize(design.travelerPose); ++companion) {
            // An empty pose means that the design has no picture of this companion, so there is
            // nothing to check.
            if (design.travelerPose[companion].empty()) continue;
            CheckPose(design, companion, design.travelerPose[companion]);
            // A pose is of use only with a position at the same index.
            EXPECT_LT(companion, std::ssize(design.travelerPos));
        }
    }
}

TEST_F(RealPostcards, ComposeWithEveryCompanionWithoutAComplaint) {
    // Any line above or below the Info level fails the test, with the line as its message.
    Journal::SetListener(
        [](Journal::Level level, std::string_view line) { EXPECT_EQ(level, Journal::Level::Info) << line; });
    for (const auto& design : db.PictureDB.data) {
        for (const auto& traveller : db.PCharaDB.data) {
            const Bitmap card = ComposePostcard(design.id, traveller.id, false);
            // The canvas starts black, and no ink is.
            EXPECT_FALSE(Holds(card.Pixels(), Pixel{0, 0, 0, 255})) << design.name << " is not covered";
        }
        // Once for each design and not for each card, so that the travellers can share its layers
        // while memory stays bounded.
        assets.UnloadUnused();
    }
}

}  // namespace
