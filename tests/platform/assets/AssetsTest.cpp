/*
 * Builds small content folders on disk and checks how names are found in them: what is refused,
 * which folder wins, and how a sprite gets its measures and pixels.
 */
#include <gtest/gtest.h>

#include "platform/assets/Assets.h"
#include "support/TempFolder.h"

namespace {

TEST(Assets, NoPathLeadsOutOfTheContent) {
    const TempFolder folder;
    // This file exists, so the refusals below cannot come from its absence. The name with a zero
    // byte is given its length, 14, as it would otherwise end at "faq", which can be found.
    const std::string secret = folder.Write("secret", "");
    folder.Write("content/pages/faq", "");
    Assets assets({folder.Path() + "/content"});

    EXPECT_TRUE(assets.Locate("pages/faq"));
    for (const std::string& name : {secret, std::string("../secret"), std::string("pages/../../secret"),
                                    std::string("pages/faq\0.png", 14), std::string("pages")})
        EXPECT_FALSE(assets.Locate(name)) << name;
    EXPECT_TRUE(assets.List("..").empty());
}

TEST(Assets, AnEarlierFolderHidesALaterOne) {
    const TempFolder over, under;
    over.Write("tables/b.yaml", "from: over");
    under.Write("tables/b.yaml", "from: under");
    under.Write("tables/a.yaml", "");
    const Assets assets({over.Path(), under.Path()});

    EXPECT_EQ(assets.ReadYaml("tables/b.yaml")["from"].Text(), "over");
    // The list joins both folders, in order, and names the shared file once.
    EXPECT_EQ(assets.List("tables"), (std::vector<std::string>{"tables/a.yaml", "tables/b.yaml"}));
    EXPECT_THROW(assets.ReadYaml("tables/c.yaml"), ContentError);
}

TEST(Assets, ASpriteIsMeasuredInUnitsAndOutlivesItsPixels) {
    constexpr Pixel Moss{10, 90, 20, 255};
    const TempFolder folder;
    folder.Write("art/index.json", R"({"card": {"scale": 2, "border": [1, 2, 3, 4], "pivot": [0, 1]}})");
    folder.Write("art/card.png", AsText(Bitmap({40, 20}, Bitmap::Format::Rgb, Moss).EncodePng()));
    folder.Write("art/torn.png", "not a picture");
    Assets assets({folder.Path()});

    const Sprite card = assets.FindSprite("card");
    // The scale divides the pixels: 40 by 20 at scale 2 is 20 by 10 units.
    EXPECT_EQ(card.NativeSize(), Vec2(20, 10));
    EXPECT_EQ(card.border, (Margins{1, 2, 3, 4}));
    EXPECT_EQ(card.pivot, Vec2(0, 1));
    EXPECT_FALSE(assets.FindSprite("missing"));
    EXPECT_THROW(assets.FindSprite("torn"), ContentError);

    const std::weak_ptr pixels = card.texture->Pixels();
    // Pixels used since the last call survive one unloading and go at the next. The sprite then
    // reads them again from the file, so the folder must still be there.
    assets.UnloadUnused();
    EXPECT_FALSE(pixels.expired());
    assets.UnloadUnused();
    EXPECT_TRUE(pixels.expired());
    EXPECT_EQ(card.texture->Pixels()->At(0, 0), Moss);
}

}  // namespace
