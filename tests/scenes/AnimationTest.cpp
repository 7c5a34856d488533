/*
 * Checks the animation format at two levels: how AnmData reads the bytes, and how AnmAnimation
 * plays them in a test world. AnmSample keeps a small valid file as separate byte sections, so a
 * test can alter one section and have File join them all again in the order the reader expects.
 * The AnmPlayer fixture writes such bytes into an overlay folder, creates an animation by its path
 * and asks which sprite objects are found beneath it. The last test leaves the sample and runs
 * through the game's own animations.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/graphics/SpriteRenderer.h"
#include "scenes/animation/AnmAnimation.h"
#include "support/TestWorld.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Three sprites. Frame 0 shows the first, and frame 1 the other two. The steps show frames 0, 0, 1, 0, 1, and
// action 1 runs over the last three of them.
struct AnmSample {
    // A section begins with its number of entries. A module is x, y, width and height in one byte
    // each.
    Bytes modules{2, /**/ 0, 0, 10, 20, /**/ 12, 4, 6, 8};
    Bytes extensions{0};
    // A frame takes 19 bytes: its first sprite in two bytes, high byte first, its number of
    // sprites, and 16 more. Frame 1 therefore begins at index 20, and index 22 holds its count of
    // 2.
    Bytes frames{2,      /**/ 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                 /**/ 0, 1,      2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The count takes two bytes here. A sprite names its module and then has signed two-byte
    // places, so 0xff, 0xce is -50.
    Bytes sprites{0, 3, /**/ 0, 0, 0, 0, 0, 0, /**/ 1, 0xff, 0xce, 0, 25, 0, /**/ 1, 0, 0, 0, 0, 0};
    // An action is its first step in two bytes, its number of steps and two characters. The
    // characters are UTF-8: 0xc3, 0x88 is the single character 200, which makes action 1 one byte
    // longer than action 0.
    Bytes actions{2, /**/ 0, 0, 2, 0, 0, /**/ 0, 2, 3, 0xc3, 0x88, 0};
    // After the total of 5 come runs of a frame and a length. The run of length 0 names frame 9,
    // which does not exist, and must still be accepted because it yields no step.
    Bytes steps{0, 5, /**/ 0, 2, /**/ 9, 0, /**/ 1, 1, /**/ 0, 1, /**/ 1, 1};

    Bytes File() const {
        Bytes file;
        for (const Bytes& section : {modules, extensions, frames, sprites, actions, steps})
            file.insert(file.end(), section.begin(), section.end());
        return file;
    }
};

TEST(AnmData, ReadsExtensionsSignedPlacesCharactersAndRuns) {
    AnmSample sample;
    // The first entry adds 256 to the x of module 1, giving 256 + 12 = 268. The second names
    // module 77, which does not exist, and must not make the load fail.
    sample.extensions = {2, /**/ 1, 0, 1, /**/ 77, 4, 1};
    AnmData data;
    ASSERT_TRUE(data.Load(sample.File()));

    EXPECT_EQ(data.modules[1].x, 268);
    EXPECT_EQ(data.sprites[1].x, -50);
    EXPECT_EQ(data.actions[1].ex1, 200);
    std::vector<int> frames;
    for (const AnmSequence& step : data.sequences) frames.push_back(step.frame);
    EXPECT_THAT(frames, ElementsAre(0, 0, 1, 0, 1));
}

TEST(AnmData, RefusesAFileThatIsCutShortOrLeavesItsTables) {
    const std::map<std::string, void (*)(AnmSample&)> faults{
        {"extension",
         [](AnmSample& s) {
             s.extensions = {1, 2, 0, 1};
         }},
        {"frame's sprites", [](AnmSample& s) { s.frames[22] = 3; }},
        {"sprite count", [](AnmSample& s) { s.sprites[0] = 0x80; }},
        {"sprite's module", [](AnmSample& s) { s.sprites[2] = 2; }},
        {"action before the steps", [](AnmSample& s) { s.actions[1] = s.actions[2] = 0xff; }},
        {"action beyond the steps", [](AnmSample& s) { s.actions[8] = 4; }},
        {"action without steps", [](AnmSample& s) { s.actions[3] = 0; }},
        {"step's frame", [](AnmSample& s) { s.steps[2] = 2; }},
        {"run", [](AnmSample& s) { s.steps.back() = 2; }}};
    const Bytes whole = AnmSample().File();
    AnmData data;
    for (const auto& [fault, damage] : faults) {
        AnmSample sample;
        damage(sample);
        // A good load comes first, so that the empty table below proves that a failed load also
        // clears what was there before.
        ASSERT_TRUE(data.Load(whole));
        EXPECT_FALSE(data.Load(sample.File())) << fault;
        EXPECT_THAT(data.sprites, IsEmpty()) << fault;
    }
    // The sample is 93 bytes long, and each shorter beginning of it, from 0 to 92 bytes, has to be
    // refused.
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(data.Load(ByteView(whole).first(length))) << length;
}

class AnmPlayer : public testing::Test {
protected:
    AnmAnimation& Play(const Bytes& file) {
        Store(file);
        return Create("sample");
    }

    void Store(const Bytes& file) { overlay.Write("art/sample.anm", AsText(file)); }

    static AnmAnimation& Create(const std::string& path, const std::string& sheet = "ui/panel") {
        return AnmAnimation::CreateSceneObject("aniObj", path, sheet).Get<AnmAnimation>();
    }

    static std::vector<std::string> Shown(const AnmAnimation& animation) {
        std::vector<std::string> names;
        for (const auto* renderer : animation.Object().FindAllInChildren<SpriteRenderer>())
            names.push_back(renderer->Object().name);
        return names;
    }

    // Declared before the world, which takes its path on construction, and so also destroyed after
    // it.
    TempFolder overlay;
    TestWorld world{{.overlays = {overlay.Path()}}};
};

TEST_F(AnmPlayer, CutsAndPlacesItsSpritesFromTheTop) {
    const SceneObject& sprite = *Play(AnmSample().File()).Object().FindChild("Sprite1");
    const Sprite& cut = sprite.Get<SpriteRenderer>().sprite;
    // The file counts in pixels with y downwards, 100 to a unit: -50 and 25 become -0.5 and -0.25.
    // The small step in z sets sprite 1 apart from sprite 0.
    EXPECT_EQ(sprite.LocalPosition(), Vec3(-0.5f, -0.25f, -0.01f));
    // The module's y runs from the top of the sheet and the area's from the bottom. On a sheet 144
    // high, a piece 8 high at y 4 starts at 132.
    EXPECT_EQ(cut.area, (Rect{{12, 144 - 4 - 8}, {6, 8}}));
    EXPECT_EQ(cut.pivot, Vec2(0, 1));
}

TEST_F(AnmPlayer, LoopsOverAnActionAtFifteenStepsASecond) {
    AnmAnimation& animation = Play(AnmSample().File());
    EXPECT_THAT(Shown(animation), IsEmpty());
    // Action 1 has three steps, so time 7 wraps to 7 % 3 = 1, its second step, which shows frame
    // 0.
    animation.SetAction(1, 7);
    EXPECT_THAT(Shown(animation), ElementsAre("Sprite0"));

    // A frame's time counts from the next frame on: four steps, from the second of three to the third.
    world.world.RunFrame(0.3f);
    EXPECT_THAT(Shown(animation), ElementsAre("Sprite0"));
    world.world.RunFrame(0.3f);
    EXPECT_THAT(Shown(animation), ElementsAre("Sprite1", "Sprite2"));

    // Numbers on either side of the two actions leave the last picture standing, even as frames go
    // by.
    for (const int unknown : {-1, 2}) {
        animation.SetAction(unknown);
        world.Step(5);
        EXPECT_THAT(Shown(animation), ElementsAre("Sprite1", "Sprite2"));
    }
}

TEST_F(AnmPlayer, WaitsForAMissingFile) {
    AnmAnimation& animation = Create("sample");
    world.Step();
    // The file appears only after the animation has lived through a frame, so a single attempt to
    // load at creation would not be enough.
    Store(AnmSample().File());
    world.Step();
    animation.SetAction(0);
    EXPECT_THAT(Shown(animation), ElementsAre("Sprite0"));
}

TEST_F(AnmPlayer, ShowsNothingOfADamagedFileOrOneThatLeavesItsSheet) {
    AnmSample beyondTheSheet;
    // The bytes are well formed, but the entry widens module 0 from 10 to 266 pixels, more than
    // the sheet holds.
    beyondTheSheet.extensions = {1, 0, 2, 1};
    for (const Bytes& file : {Bytes{1, 2, 3}, beyondTheSheet.File()}) {
        AnmAnimation& animation = Play(file);
        animation.SetAction(0);
        world.Step(10);
        EXPECT_THAT(Shown(animation), IsEmpty());
    }
}

TEST_F(AnmPlayer, SurvivesAnyOneWrongByte) {
    const Bytes whole = AnmSample().File();
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // Some of these values still give a file that loads, so both refused and oddly filled
        // tables get played, each at six times and with both actions in turn.
        for (const std::uint8_t value : {0x00, 0x7f, 0xff}) {
            Bytes file = whole;
            file[at] = value;
            AnmAnimation& animation = Play(file);
            for (int time = 0; time < 6; ++time) EXPECT_NO_THROW(animation.SetAction(time % 2, time));
        }
    }
}

TEST_F(AnmPlayer, EveryAnimationOfTheGameShowsSomethingAtEveryStep) {
    int files = 0;
    for (const std::string& file : world.assets.List("art/AniAnimation")) {
        if (!file.ends_with(".anm")) continue;
        ++files;
        const std::string path = std::filesystem::path(file).replace_extension().lexically_relative("art");
        AnmAnimation& animation = Create(path, path);
        animation.SetAction(0);
        EXPECT_FALSE(Shown(animation).empty()) << file;
        // SetActionTime returns the time it really reached. Past the last step that differs from
        // the time asked for, which ends the loop.
        for (int time = 1; animation.SetActionTime(time) == time; ++time)
            EXPECT_FALSE(Shown(animation).empty()) << file << " at " << time;
    }
    // Without a lower bound, an empty listing would pass without having checked an animation.
    EXPECT_GE(files, 11);
}

}  // namespace
