#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ranges>

#include "data/master/Define.h"
#include "data/save/SaveManager.h"
#include "pictures/PictureCreator.h"
#include "pictures/album/PictureButton.h"
#include "pictures/album/PicturePanel.h"
#include "pictures/album/Thumbnails.h"
#include "platform/ui/Button.h"
#include "platform/ui/Interface.h"
#include "scenes/masters/PlaySceneMaster.h"
#include "support/FailingFiles.h"
#include "support/ReadBack.h"
#include "support/TestGame.h"

namespace {

constexpr Size Small{250, 175}, Full{500, 350};
constexpr int PostcardId = 7;

// Each picture is one plain colour, whose red is its number.
class AlbumTest : public testing::Test {
protected:
    void Fill(int count) {
        game.SkipTutorial();
        for (std::uint8_t i = 0; i < count; ++i)
            ASSERT_TRUE(SuperGameMaster::SavePictureList(true, Bitmap(Full, Bitmap::Format::Rgb, {i}), {}));
    }

    void Open() {
        game.world.LoadScene("Album");
        game.Step(2);
        ASSERT_TRUE(game.RunUntil([this] { return !game.world.Live<UIMaster>().at(0)->Check_blockUI(); }));
        panel = game.world.Live<PicturePanel>().at(0);
    }

    // As when the player has come to make room for it.
    void OpenWithPostcard() {
        game.Record().evtList_active.push_back({.id = PostcardId,
                                                .activeTime = -1,
                                                .evtType = TimerEvent::Type::Picture,
                                                .evtId = 100,
                                                .evtValue = {-1},
                                                .trigger = true});
        game.Away(1);
        SuperGameMaster::picture->ChangePictureData(PostcardId, {});
        Open();
    }

    // As if killed: the scene gets no chance to save.
    void Restart() {
        for (SceneObject* object : game.world.Root().Children()) object->SetActive(false);
        game.Restart();
    }

    bool PostcardWaits() const {
        return std::ranges::count(game.Record().evtList_active, PostcardId, &EventTimerFormat::id) > 0;
    }

    void Press(std::string_view name) { game.world.FindByName(name)->Get<Button>().Click(); }

    void Delete(std::initializer_list<int> indexes) {
        for (const int index : indexes) panel->SetPanelData(index, {});
        panel->PushDeleteButton();
        Press("YesButton");
    }

    static int NumberOf(const Sprite& picture) {
        return picture ? picture.texture->Pixels()->At(0, 0).r : -1;
    }
    static std::string PathOf(int index) {
        return Define::SaveName_Binary_PicDir() + SuperGameMaster::saveMgr->album_Path.at(index);
    }

    TestGame game;
    Ref<PicturePanel> panel;
};

TEST_F(AlbumTest, ThumbnailFileFollowsTheScreensSize) {
    Fill(1);
    struct Visit {
        Size size;
        bool built, onDisk;
    };
    for (const auto& [size, built, onDisk] :
         {Visit{Small, true, true}, {Small, false, true}, {{421, 295}, true, true}, {Full, false, false}}) {
        const Thumbnail thumbnail = LoadThumbnail(0, size);
        EXPECT_EQ(thumbnail.picture.texture->Dimensions(), size);
        EXPECT_EQ(thumbnail.built, built) << size.x;
        EXPECT_EQ(Files::Get().Exists(PathOf(0) + ".tmb"), onDisk) << size.x;
    }
}

TEST_F(AlbumTest, DamagedThumbnailIsBlankOnceAndThenRebuilt) {
    Fill(1);
    LoadThumbnail(0, Small);
    const std::string path = PathOf(0) + ".tmb";
    const Bytes sound = ReadBack(path).value();
    Bytes scrambled = sound;
    std::fill_n(scrambled.begin() + sound.size() / 2, 16, 0xff);

    const std::function<void()> damage[] = {
        [&] { ASSERT_TRUE(Files::Get().Replace(path, Bytes(sound.begin(), sound.begin() + 20))); },
        [&] { ASSERT_TRUE(Files::Get().Replace(path, scrambled)); },
        // Grown far past any picture, its sound start kept: it is never read whole.
        [&] {
            ASSERT_TRUE(Files::Get().Replace(path, sound));
            std::filesystem::resize_file(path, std::uintmax_t(100) << 30);
        },
    };
    for (std::size_t kind = 0; kind < std::size(damage); ++kind) {
        SCOPED_TRACE(kind);
        damage[kind]();
        EXPECT_EQ(LoadThumbnail(0, Small).picture.texture->Dimensions(), Size(4, 4));
        EXPECT_TRUE(LoadThumbnail(0, Small).built);
    }
}

// What cannot be read at all at a thumbnail's name, such as a folder or a pipe, is not the game's to delete:
// it is kept under another name, and the thumbnail is made at once.
TEST_F(AlbumTest, WhatCannotBeReadAtAThumbnailsNameIsSetAside) {
    namespace fs = std::filesystem;
    Fill(1);
    const fs::path path = PathOf(0) + ".tmb";
    const std::function<void()> plants[] = {
        [&] { fs::create_directories(path / "theirs"); },
        [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
    };
    for (std::size_t plant = 0; plant < std::size(plants); ++plant) {
        SCOPED_TRACE(plant);
        plants[plant]();
        const fs::file_type planted = fs::symlink_status(path).type();
        const Thumbnail thumbnail = LoadThumbnail(0, Small);
        EXPECT_EQ(thumbnail.picture.texture->Dimensions(), Small);
        EXPECT_TRUE(thumbnail.built);
        EXPECT_EQ(Bitmap::MeasurePng(ReadBack(path).value_or(Bytes())), Small);
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(path.parent_path()))
            if (entry.path().filename().native().starts_with(path.filename().native() + ".kept-"))
                kept.push_back(entry.path());
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(fs::symlink_status(kept[0]).type(), planted);
        fs::remove_all(kept[0]);
        fs::remove(path);
    }
}

// The picture folder may be shared with the player's own files, and a damaged index may name one of them as
// an album picture: the file at its thumbnail's name is the player's too.
TEST_F(AlbumTest, ThumbnailsAreMadeReplacedAndRemovedOnlyBesideNamesThatTheGameGives) {
    Fill(1);
    const std::string essay = Define::SaveName_Binary_PicDir() + "/essay";
    ASSERT_TRUE(Files::Get().Replace(essay, ReadBack(PathOf(0)).value()));
    SuperGameMaster::saveMgr->album_Path = {"/essay"};
    const std::optional<Bytes> theirs[] = {std::nullopt, Bytes{'m', 'i', 'n', 'e'},
                                           Bitmap({10, 7}, Bitmap::Format::Rgb, {1}).EncodePng()};
    for (const Size size : {Small, Full}) {
        for (std::size_t kind = 0; kind < std::size(theirs); ++kind) {
            SCOPED_TRACE(testing::Message() << size.x << " wide, their file " << kind);
            const std::optional<Bytes>& thumbnail = theirs[kind];
            Files::Get().Remove(essay + ".tmb");
            if (thumbnail) {
                ASSERT_TRUE(Files::Get().Replace(essay + ".tmb", *thumbnail));
            }
            EXPECT_EQ(LoadThumbnail(0, size).picture.texture->Dimensions(), size);
            EXPECT_EQ(ReadBack(essay + ".tmb"), thumbnail);
        }
    }
}

// The game makes every album picture at the album's size, so one far larger costs it nothing to show: it is
// never decoded, and stands blank.
TEST_F(AlbumTest, APictureFarLargerThanTheAlbumIsNeverDecoded) {
    game.SkipTutorial();
    ASSERT_TRUE(SuperGameMaster::SavePictureList(true, Bitmap({1001, 10}, Bitmap::Format::Rgb, {5}), {}));
    for (const Size size : {Small, Full})
        EXPECT_EQ(LoadThumbnail(0, size).picture.texture->Dimensions(), Size(4, 4)) << size.x;
    EXPECT_FALSE(DecodeAlbumPicture(0));
    EXPECT_FALSE(Files::Get().Exists(PathOf(0) + ".tmb"));
}

TEST_F(AlbumTest, LostPictureDoesNotHoldUpTheOthers) {
    Fill(3);
    Files::Get().Remove(PathOf(1));
    Files::Get().Remove(PathOf(1) + ".back");
    Open();
    EXPECT_EQ(panel->GetTexture_forIndex(1).texture->Dimensions(), Size(4, 4));
    EXPECT_EQ(NumberOf(panel->GetTexture_forIndex(2)), 2);
}

TEST_F(AlbumTest, DeletingWhileTheRestLoadsLeavesEveryOtherPictureInItsPlace) {
    Fill(24);
    Open();
    ASSERT_FALSE(panel->GetTexture_forIndex(23));
    panel->PushDeleteButton();
    Delete({1, 4});
    game.RunSeconds(1);

    int index = 0;
    for (int number = 0; number < 24; ++number) {
        if (number == 1 || number == 4) continue;
        EXPECT_EQ(NumberOf(panel->GetTexture_forIndex(index)), number);
        EXPECT_EQ(DecodeAlbumPicture(index++)->At(0, 0).r, number);
    }
}

// Back from the share sheet the album goes on. Any other return reloads the game, and the album that waits to
// be replaced loads no more pictures.
TEST_F(AlbumTest, AResumeThatReloadsStopsTheLoadingOfPictures) {
    static constexpr int count = 24;
    Fill(count);
    Open();
    const auto loaded = [this] {
        return std::ranges::count_if(std::views::iota(0, count),
                                     [this](int index) { return bool(panel->GetTexture_forIndex(index)); });
    };
    const auto resume = [this] {
        game.world.SetPaused(true);
        game.world.SetPaused(false);
    };
    PlaySceneMaster& master = *game.world.Live<PlaySceneMaster>().at(0);

    master.SetReloadTimer(0.05f);
    const auto before = loaded();
    resume();
    game.Step(5);
    ASSERT_NE(SuperGameMaster::NowScene, Scenes::_Reload);
    const auto after = loaded();
    ASSERT_GT(after, before);
    ASSERT_LT(after, count);

    resume();
    ASSERT_EQ(SuperGameMaster::NowScene, Scenes::_Reload);
    game.RunSeconds(1);
    EXPECT_EQ(loaded(), after);
}

// The disk gives out at each write in turn, and the game is started again from what reached it.
TEST_F(AlbumTest, PendingPostcardOutlivesAnInterruptionAtAnyWrite) {
    Fill(2);
    int doubled = 0;
    for (int nth = 1, writes = 1; nth <= writes; ++nth) {
        SCOPED_TRACE(nth);
        OpenWithPostcard();
        const std::vector<std::string> before = SuperGameMaster::saveMgr->album_Path;
        {
            FailingFiles files;
            files.FailWritesFrom(nth);
            Delete({1});
            writes = files.writes;
        }
        Restart();

        const std::vector<std::string>& album = SuperGameMaster::saveMgr->album_Path;
        const bool filed = std::ranges::count(before, album.back()) == 0;
        EXPECT_EQ(album.front(), before.front());
        EXPECT_TRUE(filed || PostcardWaits());
        doubled += filed && PostcardWaits();
        game.Record().evtList_active.clear();
        if (album.size() < 2) Fill(1);
        game.Away(1);
    }
    // Only when the index was written and the record, which is next after the index's copy, was not.
    EXPECT_LE(doubled, 2);
}

TEST_F(AlbumTest, PendingPostcardIsNotFiledOnPagesThatCouldNotBeSaved) {
    Fill(Define::ALBUM_PAGE_DEFAULT * Define::ALBUM_SET_PICTURES);
    SuperGameMaster::getCloverPoint(Define::ALBUM_ADD_CLOVER);
    OpenWithPostcard();
    {
        FailingFiles files;
        files.FailWritesOf("Pondtrail.sav");
        panel->Push_AddPage();
        Press("YesButton");
    }
    Restart();
    EXPECT_EQ(SuperGameMaster::GetPictureListCount(true), SuperGameMaster::Get_AlbumMax());
    EXPECT_TRUE(PostcardWaits());
}

// Behind the dialog that tells of the new pages, where the album stands still, the page that holds the
// postcard takes the place of the first at once.
TEST_F(AlbumTest, BuyingPagesForAPendingPostcardShowsThePageThatHoldsIt) {
    const int full = Define::ALBUM_PAGE_DEFAULT * Define::ALBUM_SET_PICTURES;
    Fill(full);
    SuperGameMaster::getCloverPoint(Define::ALBUM_ADD_CLOVER);
    OpenWithPostcard();
    const auto placeOf = [this](int index) {
        for (const PictureButton* slot : game.world.Live<PictureButton>())
            if (slot->Index() == index) return Interface::ScreenRect(slot->Object()).Centre();
        throw std::out_of_range("no slot shows picture " + std::to_string(index));
    };
    const Vec2 firstPlace = placeOf(0);

    panel->Push_AddPage();
    Press("YesButton");
    ASSERT_EQ(SuperGameMaster::GetPictureListCount(true), full + 1);
    EXPECT_EQ(placeOf(full), firstPlace);
    game.RunSeconds(1);
    EXPECT_EQ(placeOf(full), firstPlace);
}

TEST_F(AlbumTest, PictureGoesBackWhenItsTouchIsLost) {
    Fill(3);
    Open();
    game.RunSeconds(0.5);
    const PictureButton& first = *game.world.Live<PictureButton>().at(0);
    const Vec2 home = Interface::ScreenRect(first.Object()).Centre();
    InputFeed::Press(home);
    game.RunSeconds(0.6);
    InputFeed::Move(home + Vec2(280, 0));
    game.RunSeconds(0.2);
    ASSERT_FALSE(first.Live());

    InputFeed::CancelTouches();
    game.RunSeconds(1);
    EXPECT_TRUE(first.Live());
    EXPECT_EQ(Interface::ScreenRect(first.Object()).Centre(), home);
    EXPECT_EQ(DecodeAlbumPicture(0)->At(0, 0).r, 0);
}

}  // namespace
