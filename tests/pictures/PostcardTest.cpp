/*
 * Composes postcards from plain coloured squares, so that a single pixel tells which layer was
 * drawn, where, and over what. The first test blends on a bare canvas; the fixture's tests then
 * compose from small tables of their own, or let timed events bring postcards and follow these
 * through saving, restarting, damage and removal. Picture events, the save manager's waiting
 * postcards and the files on disk must agree, and time spent away is what brings them into line.
 * The last test compares a postcard written by a typed command with one composed directly.
 */
#include <gmock/gmock.h>

#include "data/master/Define.h"
#include "data/save/PictureFormat.h"
#include "data/save/SaveManager.h"
#include "pictures/PictureCreator.h"
#include "pictures/PostcardCanvas.h"
#include "platform/device/SeededDice.h"
#include "support/FailingFiles.h"
#include "support/PlayedGame.h"
#include "support/ReadBack.h"
#include "support/ScriptedDice.h"
#include "support/SmallGame.h"
#include "travel/EventTimerManager.h"

namespace {

using testing::IsEmpty;
using Kind = TimerEvent::Type;

constexpr Pixel Black{0, 0, 0, 255}, Blue{0, 0, 200, 255}, Red{200, 0, 0, 255}, Standing{0, 200, 0, 255},
    Sitting{0, 100, 0, 255}, Orange{250, 120, 0, 255};

Bitmap Patch(int side, Pixel colour) {
    return {{side, side}, Bitmap::Format::Rgba, colour};
}

// Positions give a patch's lower corner, and may be negative. The second patch reaches only (0, 0)
// and (0, 1); its alpha of 51 is a fifth of 255, so red is 200 / 5 = 40, green 100 / 5 = 20 and
// blue 200 * 4 / 5 = 160. The patches in the loop end or begin exactly at an edge and must leave
// no trace.
TEST(PostcardCanvas, BlendsByAlphaAndCutsOffWhatOverhangs) {
    PostcardCanvas canvas({4, 4});
    canvas.MargeColor(Patch(9, Blue), {-2, -2});
    canvas.MargeColor(Patch(3, {200, 100, 0, 51}), {-2, -1});
    canvas.MargeColor(Patch(3, Red), {3, 3});
    canvas.MargeColor(Patch(4, {255, 255, 255, 0}), {0, 0});
    for (const Vec2 outside : {Vec2(-3, 0), Vec2(4, 0), Vec2(0, -9), Vec2(0, 4)})
        canvas.MargeColor(Patch(3, Orange), outside);

    Bitmap expected = Patch(4, Blue);
    expected.At(0, 0) = expected.At(0, 1) = {40, 20, 160, 255};
    expected.At(3, 3) = Red;
    EXPECT_TRUE(std::ranges::equal(canvas.ToBitmap().Pixels(), expected.Pixels()));
}

// Plain squares stand in for the art.
struct Squares {
    Squares() {
        const std::pair<std::string, Bitmap> images[] = {{"sky", Patch(600, Blue)},
                                                         {"berry", Patch(2, Red)},
                                                         {"newt", Patch(10, Orange)},
                                                         {"frog-standing", Patch(10, Standing)},
                                                         {"frog-sitting", Patch(10, Sitting)},
                                                         {"Picture/photo_frame", Patch(1, Red)}};
        for (const auto& [name, image] : images) art.Write("art/" + name + ".png", AsText(image.EncodePng()));
    }

    TempFolder art;
};

// Squares has to come before SmallGame among the bases: the art folder must be written before its
// path is handed over as an overlay, and it is removed only after the game has gone.
struct PostcardTest : testing::Test, Squares, SmallGame {
    PostcardTest() : SmallGame({.overlays = {art.Path()}}) {
        // The tables are filled after SmallGame is built and live in the running game, so a
        // restart loses these rows. The second path of the sky has no image among the squares, so
        // nothing may come to draw it.
        Tables().PBackDB.data = {
            {.name = "sky", .path = {"sky", "never-drawn"}},
            {.name = "berry", .path = {"berry"}, .fixPos = {100, 50}, .rndPos = {1, 8, 4, 1}}};
        Tables().PRandomDB.data = {{.set = "poses", .setName = {"stand", "sit"}}};
        Design() = {.backImage = {"sky", ""},
                    .frontImage = {"berry"},
                    .frogPose = "stand",
                    .frogPose_s = "sit",
                    .travelerPose = {"", "stand"},
                    .frogPos = {0, 0},
                    .frogPos_s = {-50, 0},
                    .travelerPos = {{0, 0}, {6, 0}},
                    .refrogPos = {Define::PICTURE_NOSET_POS, Define::PICTURE_NOSET_POS}};
    }

    static PictureDataFormat& Design() { return Tables().PictureDB.data[0]; }
    // Counts from the middle of a postcard of 500 by 350, as the positions in the tables do: the
    // berry at {100, 50} is read at pixel (350, 225).
    static Pixel At(const Bitmap& postcard, int x, int y) { return postcard.At(250 + x, 175 + y); }
    // The last argument leaves out the random shifts, but a pose that names a random set is still
    // drawn by the dice.
    static Bitmap Fixed(int companion) { return PictureCreator::PictureCreate(0, companion, true); }

    static void Arrives(int picture, int inSeconds) {
        EventTimerManager::TimerAdd({.timeSpanSec = inSeconds,
                                     .evtType = Kind::Picture,
                                     .evtId = picture,
                                     .evtValue = {-1},
                                     .trigger = true});
    }
    // Returns a copy of the pixels of the first active picture event, so a test can hold it across
    // a restart. At least one such event must be active.
    static Bitmap Shown() {
        return *SuperGameMaster::GetTmpPicture(
                    EventTimerManager::get_ActEvtList_forType(Kind::Picture).at(0).id)
                    .texture->Pixels();
    }
    std::vector<std::string> StoredFiles() const {
        auto names = host.files.List(Define::SaveName_Binary_PicDir());
        // The folder also holds the index, which is not a postcard and must not be counted.
        std::erase_if(names, [](const std::string& name) { return !name.starts_with("tmp_"); });
        return names;
    }
};

TEST_F(PostcardTest, TheFrogStandsAloneOrBesideItsCompanion) {
    // No companion, one without a pose in this design, and one beyond the end of its lists all
    // count as absent: the frog then takes the pose and place meant for it alone.
    for (const int absent : {-1, Duckling, 9}) {
        const Bitmap alone = Fixed(absent);
        EXPECT_EQ(At(alone, -50, 0), Sitting);
        EXPECT_EQ(At(alone, 3, 0), Blue);
        EXPECT_EQ(At(alone, 100, 50), Red);
        EXPECT_EQ(alone.At(0, 0), Red) << "the frame";
    }
    EXPECT_EQ(At(Fixed(Newt), -3, 0), Standing);
    // The frog, 10 wide at 0, and the newt, 10 wide at 6, overlap at x = 3. The newt is on top
    // there until priority puts the frog in front.
    EXPECT_EQ(At(Fixed(Newt), 3, 0), Orange);
    Design().priority = true;
    EXPECT_EQ(At(Fixed(Newt), 3, 0), Standing);
    Design().refrogPos[Newt] = {0, -40};
    EXPECT_EQ(At(Fixed(Newt), 0, -40), Standing);
}

TEST_F(PostcardTest, TheSceneShiftsAsAWholeAndALayerStraysOnItsOwn) {
    Design().view = {20, 30};
    // 20 to the left and 30 up; then the berry 4 to the left and 8 down.
    const ScriptedDice dice({20, 1, 30, 0, -4, -8});
    const Bitmap postcard = PictureCreator::PictureCreate(0, -1);
    // The frog moves with the scene only: -50 - 20 = -70, and 0 + 30 = 30. The berry adds its own
    // shift: 100 - 20 - 4 = 76, and 50 + 30 - 8 = 72.
    EXPECT_EQ(At(postcard, -70, 30), Sitting);
    EXPECT_EQ(At(postcard, 76, 72), Red);
    EXPECT_EQ(At(Fixed(-1), -50, 0), Sitting);
}

TEST_F(PostcardTest, AmongRandomSetsOnlyFrontLayersMayBePlain) {
    Design().randomSet = true;
    Design().frogPose_s = "poses";
    // One number for each postcard: 0 picks the first pose of the set, 1 the second.
    const ScriptedDice dice({0, 1});
    const Bitmap first = Fixed(-1), second = Fixed(-1);
    EXPECT_EQ(At(first, -50, 0), Standing);
    EXPECT_EQ(At(second, -50, 0), Sitting);
    // The sky is a plain back layer, so it is left out and the canvas stays black; the berry, as
    // plain but in front, is drawn.
    EXPECT_EQ(At(first, 0, 100), Black);
    EXPECT_EQ(At(first, 100, 50), Red);
}

TEST_F(PostcardTest, APostcardIsComposedOnceAndSurvivesARestart) {
    Arrives(0, 10);
    Away(60);
    const Bitmap first = Shown();
    EXPECT_EQ(At(first, -50, 0), Sitting);
    // After the restart the row is empty again, so composing anew would give a black card.
    Restart();
    EXPECT_TRUE(std::ranges::equal(Shown().Pixels(), first.Pixels()));
}

TEST_F(PostcardTest, ADamagedPostcardIsComposedAgainAndItsNeighbourStays) {
    Arrives(0, 10);
    Arrives(0, 20);
    Away(60);
    const SaveManager::TmpPicture& first = SuperGameMaster::saveMgr->TmpPictures().at(0);
    // Only the picture is cut in half. It is wrapped again as a whole file, so the damage shows
    // when the image is decoded, not when the file is read.
    const Bytes half(first.tmpPicture.begin(), first.tmpPicture.begin() + first.tmpPicture.size() / 2);
    const std::string path = Define::SaveName_Binary_PicDir() + first.tmp_Path;
    const Bytes damaged = TmpPictureFile{first.tmpPictureId, half}.Encode();
    // The backup is damaged too, or it could stand in for the file.
    ASSERT_TRUE(Files::Get().Replace(path, damaged) && Files::Get().Replace(path + ".back", damaged));
    // The next loading reads them.
    SuperGameMaster::saveMgr->ForgetPictures();

    // The new pose tells the two apart: a postcard composed from now on shows the frog standing,
    // one that was kept shows it sitting.
    Design().frogPose_s = "stand";
    Away(60);
    const auto frogs = [] {
        return std::pair(At(*SuperGameMaster::GetTmpPicture(0).texture->Pixels(), -50, 0),
                         At(*SuperGameMaster::GetTmpPicture(1).texture->Pixels(), -50, 0));
    };
    EXPECT_EQ(frogs(), std::pair(Standing, Sitting));
    // The restart shows that the postcard composed again was also saved.
    Restart();
    EXPECT_EQ(frogs(), std::pair(Standing, Sitting));
    EXPECT_EQ(StoredFiles().size(), 2u);
}

// A waiting postcard far larger than the game makes one is never decoded, however many there are: its event
// gets a postcard of its own again.
TEST_F(PostcardTest, APostcardFarLargerThanTheAlbumIsComposedAgain) {
    Arrives(0, 10);
    Away(60);
    const SaveManager::TmpPicture& first = SuperGameMaster::saveMgr->TmpPictures().at(0);
    // The width is just over twice a postcard's 500 pixels, while the ten rows keep the file
    // small.
    const Bytes vast =
        TmpPictureFile{first.tmpPictureId, Bitmap({1001, 10}, Bitmap::Format::Rgb).EncodePng()}.Encode();
    const std::string path = Define::SaveName_Binary_PicDir() + first.tmp_Path;
    ASSERT_TRUE(Files::Get().Replace(path, vast) && Files::Get().Replace(path + ".back", vast));
    SuperGameMaster::saveMgr->ForgetPictures();

    Away(60);
    EXPECT_EQ(SuperGameMaster::GetTmpPicture(0).texture->Dimensions(),
              Size(Define::ALBUM_SIZE_X, Define::ALBUM_SIZE_Y));
}

TEST_F(PostcardTest, AReusedEventIdNeverShowsTheOldPostcard) {
    Arrives(0, 10);
    Away(60);
    EventTimerManager::delete_Act_Timer_EvtList_forType(Kind::Picture);
    Arrives(1, 10);
    Away(60);
    // Design 1 draws nothing at this spot, so any other colour would come from the postcard of the
    // deleted event.
    EXPECT_EQ(At(Shown(), -50, 0), Black);

    EventTimerManager::delete_Act_Timer_EvtList_forType(Kind::Picture);
    // Deleting the event leaves its file in place; the next time away removes it.
    ASSERT_THAT(StoredFiles(), testing::Not(IsEmpty()));
    Away(60);
    EXPECT_THAT(StoredFiles(), IsEmpty());
    EXPECT_THAT(SuperGameMaster::saveMgr->TmpPictures(), IsEmpty());
}

// However many postcards of events that are gone a damaged folder holds, they leave at the start.
TEST_F(PostcardTest, StalePostcardsLeaveAtTheStartWithOneWriteOfTheIndex) {
    const std::string folder = Define::SaveName_Binary_PicDir();
    std::vector<std::string> names;
    for (int event = 1000; event < 1200; ++event) {
        names.push_back(fmt::format("/tmp_2024010100{:07}.sav", event));
        ASSERT_TRUE(Files::Get().Replace(folder + names.back(), TmpPictureFile{event, {}}.Encode()));
    }
    // The files are listed in the index as well, so both the folder and the index have to be
    // cleared.
    ASSERT_TRUE(Files::Get().Replace(folder + "/index.sav", PictureIndex{{}, names}.Encode()));

    Restart();
    EXPECT_THAT(SuperGameMaster::saveMgr->TmpPictures(), IsEmpty());
    EXPECT_THAT(StoredFiles(), IsEmpty());
    EXPECT_EQ(PictureIndex::Decode(ReadBack(folder + "/index.sav").value()), PictureIndex{});
}

TEST_F(PostcardTest, ThumbnailsFollowTheScreen) {
    // The middle case is 250 by 175 times 1080 / 640, cut to whole pixels: 421.875 becomes 421 and
    // 295.3 becomes 295. The others rest at the smallest size and at the full size of a postcard.
    const std::pair<Size, Vec2> cases[] = {
        {{320, 480}, {250, 175}}, {{1080, 1920}, {421, 295}}, {{2000, 3000}, {500, 350}}};
    for (const auto& [screen, thumbnail] : cases) {
        host.screen.size = screen;
        SuperGameMaster::picture->Set_tmbSize();
        EXPECT_EQ(SuperGameMaster::picture->Get_tmbSize(), thumbnail);
    }
}

using PostcardFile = PlayedGame;

// How tools/screenshots gathers the README's postcards: by design, whatever the seed or the table's order.
TEST_F(PostcardFile, IsWrittenForADesignOfTheTableAndNoOther) {
    Play("skip-tutorial");
    // With the same draws each time, only the design can tell two postcards apart.
    const auto written = [&](int design) {
        const SeededDice dice(7);
        const std::string file = fmt::format("{}/{}.png", folder.Path(), design);
        Play(fmt::format("picture {} {}", design, file));
        const auto bytes = ReadBack(file, player.host.files);
        return bytes ? Bitmap::DecodePng(*bytes) : std::nullopt;
    };
    const auto composed = [](int design) {
        const SeededDice dice(7);
        return PictureCreator::PictureCreate(design, -1, false);
    };
    constexpr int WhaleHello = 405, BlanketPicnic = 300;
    // Were the two designs alike under this seed, the comparison below could not show that the
    // right one was written.
    ASSERT_FALSE(std::ranges::equal(composed(WhaleHello).Pixels(), composed(BlanketPicnic).Pixels()));
    for (const int design : {WhaleHello, BlanketPicnic}) {
        const auto postcard = written(design);
        ASSERT_TRUE(postcard) << design;
        EXPECT_EQ(Size(postcard->Width(), postcard->Height()), Size(500, 350));
        EXPECT_TRUE(std::ranges::equal(postcard->Pixels(), composed(design).Pixels())) << design;
    }
    EXPECT_THAT([&] { Play("picture 999 nowhere.png"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no design 999")));
}

}  // namespace
