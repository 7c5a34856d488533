#include <sys/stat.h>

#include <filesystem>

#include "data/SaveFolder.h"
#include "data/master/Define.h"
#include "data/save/PictureFormat.h"
#include "support/TempFolder.h"

using Picture::SaveType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::string Index = "Picture/index.sav";
const DateTime Taken(2017, 11, 24, 10, 5, 3, 250);

Bytes Png(std::uint8_t shade) {
    return Bitmap({4, 3}, Bitmap::Format::Rgb, {shade, 0, 0, 255}).EncodePng();
}

// -1 for a picture that is not whole.
int Shade(const Bytes& png) {
    const std::optional<Bitmap> picture = Bitmap::DecodePng(png);
    return picture && std::ranges::count(picture->Pixels(), picture->At(0, 0)) == 12 ? picture->At(0, 0).r
                                                                                     : -1;
}

class PictureFiles : public SaveFolder {
protected:
    bool AddToAlbum(std::uint8_t shade) {
        return saves->Save_Picture(SaveType::Album, static_cast<int>(saves->album_Path.size()), Png(shade),
                                   Taken);
    }

    bool AddPostcard(std::uint8_t eventId) { return saves->AddTmpPicture(eventId, Png(eventId)); }

    std::vector<std::string> Postcards() const {
        std::vector<std::string> names;
        for (const SaveManager::TmpPicture& postcard : saves->TmpPictures())
            names.push_back(postcard.tmp_Path);
        return names;
    }
    std::vector<Bytes> PostcardPngs() const {
        std::vector<Bytes> pngs;
        for (const SaveManager::TmpPicture& postcard : saves->TmpPictures())
            pngs.push_back(postcard.tmpPicture);
        return pngs;
    }

    void Reload(float version = 1.89f) {
        Restart();
        saves->load_Binary_Version = version;
        Finish(saves->Load_Picture());
    }

    std::vector<int> Album() {
        std::vector<int> shades;
        for (int i = 0; i < std::ssize(saves->album_Path); ++i)
            shades.push_back(Shade(saves->Load_Picture_Album(i).value_or(Bytes())));
        return shades;
    }

    // Every truncation, and a change to every byte.
    static std::vector<Bytes> Damaged(const Bytes& file) {
        std::vector<Bytes> all;
        for (std::size_t at = 0; at < file.size(); ++at) {
            all.push_back(Truncated(file, at));
            all.push_back(Flipped(file, at, at % 3 ? 0x01 : 0x80));
        }
        return all;
    }
};

TEST_F(PictureFiles, TheFilesAreLaidOutByteForByteAndNamesNeverCollide) {
    Reload();
    EXPECT_EQ(Get(Index), Bytes(16));

    host.clock.Set({2024, 5, 15, 12, 0, 0, 998});
    const std::string stamp = host.clock.Now().Format("yyyyMMddHHmmssfff");
    ASSERT_TRUE(AddToAlbum(1) && AddToAlbum(2) && AddPostcard(9));
    const std::string first = "/album_" + stamp + ".sav", second = saves->album_Path[1],
                      tmp = "/tmp_" + stamp + ".sav";
    EXPECT_LT(first, second);

    HandBytes index, album, postcard;
    index.Ints({2, 2, 38}).Slot(first, 38).Ints({38}).Slot(second, 38).Ints({1, 1, 36}).Slot(tmp, 36);
    album.Ints({static_cast<int>(Png(1).size())}).Append(Png(1)).Ints({7, 2017, 11, 24, 10, 5, 3, 250});
    postcard.Ints({9, static_cast<int>(Png(9).size())}).Append(Png(9));
    for (const std::string ending : {"", ".back"}) {
        EXPECT_EQ(Get(Index + ending), index);
        EXPECT_EQ(Get("Picture" + first + ending), album);
        EXPECT_EQ(Get("Picture" + tmp + ending), postcard);
    }
}

TEST_F(PictureFiles, ChangesOutliveARestartAndLeaveNoFilesBehind) {
    ASSERT_TRUE(AddToAlbum(1) && AddToAlbum(2) && AddToAlbum(3) && AddPostcard(7) && AddPostcard(8));
    Put("Picture" + saves->album_Path[1] + ".tmb", Png(2));
    EXPECT_TRUE(saves->Delete_Picture(SaveType::Album, 1));
    EXPECT_TRUE(saves->Move_AlbumPath(0, 1));
    EXPECT_TRUE(saves->Delete_Picture(SaveType::Temp, 0));
    EXPECT_THAT(saves->tmpPictureId(), ElementsAre(8));

    Reload();
    EXPECT_THAT(Album(), ElementsAre(3, 1));
    EXPECT_THAT(saves->tmpPictureId(), ElementsAre(8));
    EXPECT_THAT(PostcardPngs(), ElementsAre(Png(8)));
    // Three pictures, which lost their copies at the first good read, and the index with its copy.
    EXPECT_EQ(files.List(Path("Picture")).size(), 5u);
}

TEST_F(PictureFiles, FailingEachWriteInTurnLeavesTheOldAlbumOrTheNew) {
    const std::pair<std::function<bool()>, std::vector<int>> changes[] = {
        {[this] { return AddToAlbum(3); }, {1, 2, 3}},
        {[this] { return saves->Delete_Picture(SaveType::Album, 0); }, {2}},
        {[this] { return saves->Move_AlbumPath(0, 1); }, {2, 1}},
    };
    for (const auto& [change, changed] : changes) {
        for (const bool diskStaysFull : {false, true}) {
            for (int nth = 1; nth <= 5; ++nth) {
                SCOPED_TRACE(nth);
                EmptyFolder();
                ASSERT_TRUE(AddToAlbum(1) && AddToAlbum(2));
                diskStaysFull ? files.FailWritesFrom(nth) : files.FailWrite(nth);
                const bool done = change();
                EXPECT_TRUE(done ? nth > 1 : !TakeNotices().empty());

                files.Mend();
                const std::vector<int> expected = done ? changed : std::vector{1, 2};
                EXPECT_EQ(Album(), expected);
                Reload();
                EXPECT_EQ(Album(), expected);
            }
        }
    }
}

TEST_F(PictureFiles, ADamagedIndexGivesWayToItsCopy) {
    ASSERT_TRUE(AddToAlbum(1) && AddToAlbum(2) && saves->Move_AlbumPath(0, 1) && AddPostcard(9));
    const std::vector<std::string> names = saves->album_Path;
    const Bytes good = *Get(Index);

    Put(Index, Truncated(good, 20));
    Reload();
    EXPECT_EQ(Get(Index), good);

    files.FailWritesFrom(1);
    for (const Bytes& damaged : Damaged(good)) {
        Put(Index, damaged);
        Reload();
        ASSERT_EQ(saves->album_Path, names) << testing::PrintToString(damaged);
        ASSERT_THAT(saves->tmpPictureId(), ElementsAre(9)) << testing::PrintToString(damaged);
    }
}

// Neither file of the index can be had: damaged, unreadable as after a restore under another user, or gone.
// The album and the waiting postcard are gathered from the folder, and what stood at the index's names is
// kept.
TEST_F(PictureFiles, WithoutAnIndexToReadThePicturesAreGatheredAndTheIndexIsKept) {
    for (const std::string state : {"damaged", "unreadable", "gone"}) {
        SCOPED_TRACE(state);
        EmptyFolder();
        ASSERT_TRUE(AddToAlbum(1) && AddToAlbum(2) && AddPostcard(9));
        const Bytes index = *Get(Index);
        std::vector<Bytes> unread;
        for (const std::string ending : {"", ".back"}) {
            if (state == "gone") files.Remove(Path(Index + ending));
            if (state == "damaged") Put(Index + ending, Bytes{0xFF});
            if (state == "unreadable") files.FailReadsOf(Index + ending);
            if (state != "gone") unread.push_back(*Get(Index + ending));
        }

        Reload();
        files.Mend();
        EXPECT_THAT(Album(), ElementsAre(1, 2));
        EXPECT_THAT(saves->tmpPictureId(), ElementsAre(9));
        EXPECT_THAT(Kept("Picture"), testing::UnorderedElementsAreArray(unread));
        Reload();
        EXPECT_THAT(Album(), ElementsAre(1, 2));
        EXPECT_THAT(saves->tmpPictureId(), ElementsAre(9));
    }
}

// A picture whose file is gone while its copy stays, as a restore that could not be written leaves it, is
// gathered with the others when there is no index to read, and comes back from its copy.
TEST_F(PictureFiles, WithoutAnIndexToReadAPictureThatOnlyItsCopyHoldsIsGatheredToo) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "a damaged index" : "no index");
        EmptyFolder();
        ASSERT_TRUE(AddToAlbum(1) && AddToAlbum(2));
        const std::string second = "Picture" + saves->album_Path[1];
        files.Remove(Path(second));
        for (const std::string ending : {"", ".back"}) {
            if (damaged)
                Put(Index + ending, Bytes{0xFF});
            else
                files.Remove(Path(Index + ending));
        }

        Reload();
        EXPECT_THAT(Album(), ElementsAre(1, 2));
        EXPECT_TRUE(Get(second));
        Reload();
        EXPECT_THAT(Album(), ElementsAre(1, 2));
    }
}

// A folder at the index's name could never be written over, and would cost every postcard to come.
TEST_F(PictureFiles, AFolderAtTheIndexsNameIsSetAside) {
    for (const std::string ending : {"", ".back"}) {
        SCOPED_TRACE(ending);
        EmptyFolder();
        ASSERT_TRUE(AddToAlbum(1));
        PutFolder(Index + ending);
        Reload();
        EXPECT_TRUE(AddToAlbum(2));
        EXPECT_THAT(TakeNotices(), IsEmpty());
        EXPECT_EQ(KeptFolders("Picture").size(), 1u);
        Reload();
        EXPECT_THAT(Album(), ElementsAre(1, 2));
    }
}

// What stands in the way of a write is not blamed on the disk: a folder at a file's name, or anything but a
// folder at the picture folder's, a link that leads nowhere included.
TEST_F(PictureFiles, AWriteThatSomethingOtherThanAFileStopsSaysSo) {
    const auto inPlaceOfTheFolder = [this](const std::function<void(const std::string&)>& plant) {
        return [this, plant] {
            std::filesystem::remove_all(Path("Picture"));
            plant(Path("Picture"));
        };
    };
    const std::pair<std::function<void()>, Lang::TextDB> cases[] = {
        {[this] { folder.Write(Index + ".draft/theirs", "theirs"); }, Lang::TextDB::Save_NameTaken},
        {inPlaceOfTheFolder([this](const std::string&) { folder.Write("Picture", "theirs"); }),
         Lang::TextDB::Save_NameTaken},
        {inPlaceOfTheFolder([](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }),
         Lang::TextDB::Save_NameTaken},
        {inPlaceOfTheFolder([this](const std::string&) { folder.Link("Picture", Path("nowhere")); }),
         Lang::TextDB::Save_NameTaken},
        {[this] { files.FailWritesOf(Index); }, Lang::TextDB::Save_WriteFailed},
    };
    for (const auto& [obstruct, notice] : cases) {
        EmptyFolder();
        Reload();
        obstruct();
        EXPECT_FALSE(AddToAlbum(1));
        EXPECT_THAT(TakeNotices(), ElementsAre(notice));
    }
}

TEST_F(PictureFiles, ADamagedPictureComesBackFromItsCopy) {
    ASSERT_TRUE(AddToAlbum(1) && AddPostcard(9));
    const std::string album = "Picture" + saves->album_Path[0], postcard = "Picture" + Postcards()[0];
    const Bytes albumFile = *Get(album), postcardFile = *Get(postcard);

    Put(album, Truncated(albumFile, 30));
    EXPECT_THAT(Album(), ElementsAre(1));
    EXPECT_EQ(Get(album), albumFile);

    files.FailWritesFrom(1);
    for (const Bytes& damaged : Damaged(albumFile)) {
        Put(album, damaged);
        ASSERT_THAT(Album(), ElementsAre(1)) << testing::PrintToString(damaged);
    }
    for (const Bytes& damaged : Damaged(postcardFile)) {
        Put(postcard, damaged);
        Reload();
        ASSERT_EQ(Shade(PostcardPngs().at(0)), 9) << testing::PrintToString(damaged);
    }
}

TEST_F(PictureFiles, WithBothFilesGoneAPostcardIsDroppedButAnAlbumPictureKeepsItsPlace) {
    ASSERT_TRUE(AddToAlbum(1) && AddToAlbum(2) && AddPostcard(7) && AddPostcard(8));
    for (const std::string& name : {saves->album_Path[0], Postcards()[0]})
        for (const std::string ending : {"", ".back"}) Put("Picture" + name + ending, Bytes{0xFF});
    Reload();
    EXPECT_THAT(Album(), ElementsAre(-1, 2));
    EXPECT_THAT(saves->tmpPictureId(), ElementsAre(8));
    EXPECT_EQ(Postcards().size(), 1u);
}

// A postcard's file that cannot be read at all gives way to its copy, as a damaged one does. Without a copy
// to read, the postcard is dropped, but only a damaged file with it: one that cannot be read is kept.
TEST_F(PictureFiles, AWaitingPostcardThatCannotBeReadGivesWayToItsCopyAndIsNeverDeleted) {
    enum State { Good, Damaged, Unreadable, AFolder };
    const struct {
        State file, copy;
        bool back;
        std::size_t kept;
    } cases[] = {
        {Unreadable, Good, true, 1},     {AFolder, Good, true, 0},        {Unreadable, Unreadable, false, 2},
        {Damaged, Unreadable, false, 1}, {Unreadable, Damaged, false, 1},
    };
    for (const auto& [file, copy, back, kept] : cases) {
        SCOPED_TRACE(testing::Message() << "file " << file << ", copy " << copy);
        EmptyFolder();
        ASSERT_TRUE(AddPostcard(7) && AddPostcard(8));
        const std::string name = "Picture" + Postcards()[0];
        for (const auto& [ending, state] : {std::pair{"", file}, {".back", copy}}) {
            if (state == Damaged) Put(name + ending, Bytes{0xFF});
            if (state == Unreadable) files.FailReadsOf(name + ending);
            if (state == AFolder) PutFolder(name + ending);
        }

        Reload();
        files.Mend();
        EXPECT_EQ(saves->tmpPictureId(), (back ? std::vector{7, 8} : std::vector{8}));
        EXPECT_EQ(Kept("Picture").size(), kept);
        EXPECT_EQ(KeptFolders("Picture").size(), file == AFolder ? 1u : 0u);
        for (const Bytes& unread : Kept("Picture")) {
            const ByteView png = TmpPictureFile::Decode(unread).png;
            EXPECT_EQ(Shade({png.begin(), png.end()}), 7);
        }
        Reload();
        EXPECT_EQ(saves->tmpPictureId(), (back ? std::vector{7, 8} : std::vector{8}));
    }
}

// A picture whose file cannot be read at all is set aside and written again from its copy. However the start
// that does so is cut short, the next one finds the picture still there, in its file or in its copy.
TEST_F(PictureFiles, AnUnreadablePictureComesBackFromItsCopyHoweverTheStartIsCutShort) {
    for (const SaveType sType : {SaveType::Album, SaveType::Temp}) {
        for (int nth = 1; nth <= 4; ++nth) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(sType) << " at write " << nth);
            EmptyFolder();
            ASSERT_TRUE(AddToAlbum(1) && AddPostcard(9));
            const std::string name =
                "Picture" + (sType == SaveType::Album ? saves->album_Path[0] : Postcards()[0]);
            PutFolder(name);

            files.FailWritesFrom(nth);
            Reload();
            Album();
            files.Mend();
            Reload();
            EXPECT_THAT(Album(), ElementsAre(1));
            EXPECT_THAT(saves->tmpPictureId(), ElementsAre(9));
            EXPECT_THAT(PostcardPngs(), ElementsAre(Png(9)));
            EXPECT_TRUE(Get(name));
            EXPECT_EQ(KeptFolders("Picture").size(), 1u);
        }
    }
}

// A path too long for the system to look up hides nothing in the way of a write, and a failed write there is
// not blamed on one.
TEST_F(PictureFiles, APathTooLongToLookUpIsNoNameInTheWay) {
    const std::string tooLong = Path("Picture/") + std::string(5000, 'a');
    ASSERT_TRUE(files.Exists(tooLong));
    EXPECT_FALSE(SaveFiles::NameIsTaken(tooLong));
}

// A postcard whose file could not be set aside keeps its entry, so that the file is no leftover to clear
// at a later start, when it can be read again.
TEST_F(PictureFiles, APostcardThatCouldNotBeSetAsideStaysInTheIndex) {
    ASSERT_TRUE(AddPostcard(7) && AddPostcard(8));
    Reload();
    const std::string name = Postcards()[0];
    files.FailReadsOf("Picture" + name);
    files.FailWrite(1);
    Reload();
    EXPECT_THAT(saves->tmpPictureId(), ElementsAre(8));
    EXPECT_THAT(PictureIndex::Decode(*Get(Index)).tmp, testing::Contains(name));

    files.Mend();
    Reload();
    EXPECT_THAT(saves->tmpPictureId(), testing::UnorderedElementsAre(7, 8));
}

// A damaged index may name anything in a picture folder that is the player's own. What the game never gives
// a postcard's name is not read, set aside or written as one, and an album file that a postcard's entry names
// is no leftover.
TEST_F(PictureFiles, ADamagedIndexNeverMovesOrWritesWhatIsNotItsOwn) {
    const TempFolder mine;
    folder.Link("Picture", mine.Path());
    Reload();
    ASSERT_TRUE(AddToAlbum(1) && AddToAlbum(2) && AddPostcard(9));
    const std::string strayAlbumFile = saves->album_Path[1];
    std::filesystem::create_directories(mine.Path() + "/photos");
    ASSERT_EQ(mkfifo((mine.Path() + "/notes.pipe").c_str(), 0600), 0);
    mine.Write("photos.back", AsText(AlbumFile{Png(3), Taken}.Encode()));
    for (const std::string ending : {"", ".back"})
        Put(Index + ending,
            PictureIndex{{saves->album_Path[0], "/photos"}, {"/photos", "/notes.pipe", strayAlbumFile}}
                .Encode());

    for (int start = 0; start < 2; ++start) {
        Reload();
        EXPECT_THAT(Album(), ElementsAre(1, 3));
        EXPECT_TRUE(std::filesystem::is_directory(mine.Path() + "/photos"));
        EXPECT_TRUE(std::filesystem::is_fifo(mine.Path() + "/notes.pipe"));
        EXPECT_THAT(Kept("Picture"), IsEmpty());
        EXPECT_THAT(KeptFolders("Picture"), IsEmpty());
        EXPECT_TRUE(Get("Picture" + strayAlbumFile));
        EXPECT_THAT(saves->tmpPictureId(), IsEmpty());
    }
}

// A postcard waits for its Picture event, and only while the record has it: one of another event is dropped
// at the start, and no more than the most that may wait are kept in memory.
TEST_F(PictureFiles, OnlyPostcardsOfWaitingEventsAreKeptAndNoMoreThanTheMost) {
    SaveDataFormat record = *saves->LoadData();
    const auto event = [](int id, TimerEvent::Type type) {
        EventTimerFormat active;
        active.id = id;
        active.evtType = type;
        return active;
    };
    record.evtList_active = {event(1, TimerEvent::Type::Picture), event(3, TimerEvent::Type::Friend)};
    SuperGameMaster::saveData = record;
    ASSERT_TRUE(AddPostcard(1) && AddPostcard(2) && AddPostcard(3));
    Reload();
    EXPECT_THAT(saves->tmpPictureId(), ElementsAre(1));
    EXPECT_EQ(PictureIndex::Decode(*Get(Index)).tmp, Postcards());

    record.evtList_active.clear();
    for (int id = 1; id <= static_cast<int>(SaveManager::MostTmpPictures) + 3; ++id) {
        record.evtList_active.push_back(event(id, TimerEvent::Type::Picture));
        if (id > 1) {
            ASSERT_TRUE(AddPostcard(static_cast<std::uint8_t>(id)));
        }
    }
    SuperGameMaster::saveData = record;
    Reload();
    EXPECT_EQ(saves->TmpPictures().size(), SaveManager::MostTmpPictures);
    SuperGameMaster::saveData.reset();
}

// A postcard of an event that is over goes at the start, but its file goes with it only if it could be read:
// one that cannot be read at all is set aside, as for a postcard that still waits.
TEST_F(PictureFiles, APostcardOfAnEventThatIsOverLeavesItsUnreadableFileSetAside) {
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "a folder" : "an unreadable file");
        EmptyFolder();
        ASSERT_TRUE(saves->LoadData() && AddPostcard(7));
        const std::string name = "Picture" + Postcards()[0];
        folder ? PutFolder(name) : files.FailReadsOf(name);

        Restart();
        SuperGameMaster::saveData = saves->LoadData();
        Finish(saves->Load_Picture());
        files.Mend();
        EXPECT_THAT(saves->tmpPictureId(), IsEmpty());
        EXPECT_EQ(KeptFolders("Picture").size(), folder ? 1u : 0u);
        const std::vector<Bytes> setAside = Kept("Picture");
        ASSERT_EQ(setAside.size(), folder ? 0u : 1u);
        for (const Bytes& file : setAside) {
            const ByteView png = TmpPictureFile::Decode(file).png;
            EXPECT_EQ(Bytes(png.begin(), png.end()), Png(7));
        }
        SuperGameMaster::saveData.reset();
    }
}

// A postcard that the record in play does not know is deleted only beside the record that it was kept beside.
// Beside the backup, or a new game in place of a record that could not be read, it may be the set-aside
// record's, and is set aside with its copy.
TEST_F(PictureFiles, APostcardThatAnotherRecordMayKnowIsSetAsideNotDeleted) {
    enum class Record { Read, ABackup, Unreadable };
    const struct {
        Record record;
        std::size_t kept;
    } cases[] = {{Record::Read, 0}, {Record::ABackup, 2}, {Record::Unreadable, 2}};
    for (const auto& [record, kept] : cases) {
        SCOPED_TRACE(static_cast<int>(record));
        EmptyFolder();
        ASSERT_TRUE(saves->LoadData() && AddPostcard(4));
        if (record != Record::Read) PutFolder("Pondtrail.sav");
        if (record == Record::Unreadable) PutFolder("Pondtrail.sav.back");

        Restart();
        SuperGameMaster::saveData = saves->LoadData();
        if (!SuperGameMaster::saveData) SuperGameMaster::saveData = saves->NewGame();
        Finish(saves->Load_Picture());
        EXPECT_THAT(saves->tmpPictureId(), IsEmpty());
        EXPECT_THAT(PictureIndex::Decode(*Get(Index)).tmp, IsEmpty());
        const std::vector<Bytes> setAside = Kept("Picture");
        EXPECT_EQ(setAside.size(), kept);
        for (const Bytes& file : setAside) {
            const ByteView png = TmpPictureFile::Decode(file).png;
            EXPECT_EQ(Shade({png.begin(), png.end()}), 4);
        }
        SuperGameMaster::saveData.reset();
    }
}

// An album picture's date has no checksum: a file that differs from its sound copy gives way to it.
TEST_F(PictureFiles, AnAlbumFileWithAnotherDateThanItsCopyGivesWayToIt) {
    ASSERT_TRUE(AddToAlbum(1));
    const std::string name = "Picture" + saves->album_Path[0];
    const Bytes good = *Get(name);
    Put(name, Flipped(good, good.size() - 5, 0x01));
    Reload();
    EXPECT_THAT(Album(), ElementsAre(1));
    EXPECT_EQ(Get(name), good);
}

// No picture of the game's is larger than the album shows, so a copy far larger is no sound copy: a sound
// file that differs from it stays as it is, and the copy's picture is never decoded.
TEST_F(PictureFiles, ACopyFarLargerThanTheAlbumNeverTakesTheFilesPlace) {
    ASSERT_TRUE(AddToAlbum(1) && AddPostcard(9));
    const std::string album = "Picture" + saves->album_Path[0], postcard = "Picture" + Postcards()[0];
    const Bytes albumFile = *Get(album), postcardFile = *Get(postcard);
    const Bytes vast = Bitmap({2 * Define::ALBUM_SIZE_X + 1, 4}, Bitmap::Format::Rgb).EncodePng();
    Put(album + ".back", AlbumFile{vast, Taken}.Encode());
    Put(postcard + ".back", TmpPictureFile{9, vast}.Encode());

    Reload();
    EXPECT_THAT(Album(), ElementsAre(1));
    EXPECT_EQ(Get(album), albumFile);
    EXPECT_EQ(Shade(PostcardPngs().at(0)), 9);
    EXPECT_EQ(Get(postcard), postcardFile);
}

// A kill after a picture's file is written and before the index names it leaves the file behind, while the
// postcard still waits. An index read from its own file is the last one written, and the file is cleared; its
// copy is written after it, and may lack the last picture that the album holds, which is taken in.
TEST_F(PictureFiles, AnAlbumFileThatTheIndexDoesNotNameDoesNotStay) {
    ASSERT_TRUE(AddToAlbum(1) && AddPostcard(9));
    const Bytes before = *Get(Index);
    files.FailWritesFrom(3);
    EXPECT_FALSE(AddToAlbum(2));
    files.Mend();
    ASSERT_EQ(files.List(Path("Picture")).size(), 8u);

    Reload();
    EXPECT_THAT(Album(), ElementsAre(1));
    EXPECT_THAT(saves->tmpPictureId(), ElementsAre(9));
    EXPECT_EQ(files.List(Path("Picture")).size(), 4u);

    // An entry behind the picture folder's name, as old versions left some, names the file too.
    ASSERT_TRUE(AddToAlbum(2));
    const std::string name = saves->album_Path[1];
    for (const std::string ending : {"", ".back"})
        Put(Index + ending, PictureIndex{{saves->album_Path[0], "/Picture" + name}, Postcards()}.Encode());
    Reload();
    EXPECT_TRUE(Get("Picture" + name));

    for (const std::string ending : {"", ".back"})
        Put(Index + ending, PictureIndex{{saves->album_Path[0], name}, Postcards()}.Encode());
    Put(Index + ".back", before);
    Put(Index, Bytes{0xFF});
    Reload();
    EXPECT_THAT(Album(), ElementsAre(1, 2));
    Reload();
    EXPECT_THAT(Album(), ElementsAre(1, 2));
}

TEST_F(PictureFiles, NamesInTheIndexCannotLeadOutOfTheFolder) {
    ASSERT_TRUE(AddToAlbum(1));
    const std::string good = saves->album_Path[0];
    // An unreadable postcard is deleted, so each of these would be.
    for (const std::string name :
         {"/../precious", "/x/Picture/../precious", "/Picture/../precious", "precious", "/index.sav.back"}) {
        for (const float version : {1.04f, 1.89f}) {
            for (const std::string victim : {"precious", "Pictureprecious"}) Put(victim, Bytes{1});
            for (const std::string ending : {"", ".back"})
                Put(Index + ending, PictureIndex{{good}, {name}}.Encode());
            Reload(version);
            EXPECT_TRUE(Get("precious") && Get("Pictureprecious")) << name;
            EXPECT_THAT(Album(), ElementsAre(1));
        }
    }
}

// However many postcards a damaged index names that cannot be had, or that are an event's postcard again,
// the start forgets them with one write of the index, and keeps one postcard of each event.
TEST_F(PictureFiles, PostcardsToForgetCostOneWriteOfTheIndexHoweverMany) {
    ASSERT_TRUE(AddToAlbum(1) && AddPostcard(9));
    const std::string postcard = Postcards()[0];
    std::vector<std::string> postcards = {postcard};
    for (int i = 0; i < 1000; ++i)
        postcards.insert(postcards.end(), {postcard, "/lost-" + std::to_string(i)});
    for (const std::string ending : {"", ".back"})
        Put(Index + ending, PictureIndex{saves->album_Path, postcards}.Encode());

    const int writesBefore = files.writes;
    Reload();
    EXPECT_LT(files.writes - writesBefore, 5);
    EXPECT_THAT(saves->tmpPictureId(), ElementsAre(9));
    EXPECT_THAT(PictureIndex::Decode(*Get(Index)).tmp, ElementsAre(postcard));
    Reload();
    EXPECT_THAT(Album(), ElementsAre(1));
    EXPECT_THAT(PostcardPngs(), ElementsAre(Png(9)));
}

// A damaged index may name one picture more than once. Deleting an entry leaves the picture to the others.
TEST_F(PictureFiles, APictureThatTwoEntriesNameOutlivesTheDeletionOfOne) {
    ASSERT_TRUE(AddToAlbum(1) && AddToAlbum(2));
    const std::string first = saves->album_Path[0];
    for (const std::string ending : {"", ".back"})
        Put(Index + ending, PictureIndex{{first, saves->album_Path[1], first}, {}}.Encode());
    Reload();
    ASSERT_THAT(Album(), ElementsAre(1, 2, 1));

    EXPECT_TRUE(saves->Delete_Picture(SaveType::Album, 2));
    Reload();
    EXPECT_THAT(Album(), ElementsAre(1, 2));
    EXPECT_TRUE(saves->Delete_Picture(SaveType::Album, 0));
    EXPECT_FALSE(Get("Picture" + first));
}

TEST_F(PictureFiles, OldVersionsLoseTheirLongPathsAndStrayThumbnails) {
    ASSERT_TRUE(AddToAlbum(1) && AddToAlbum(2) && AddToAlbum(3) && AddPostcard(9));
    // A folder above the picture folder may begin with its name too. An entry that already begins with it
    // is left as it is.
    const std::string folder = "/storage/Pictures/files/Picture";
    const std::vector<std::string> names = {saves->album_Path[2], saves->album_Path[0],
                                            "/Picture" + saves->album_Path[1]};
    for (const std::string ending : {"", ".back"})
        Put(Index + ending,
            PictureIndex{{folder + names[0], folder + names[1], names[2]}, Postcards()}.Encode());
    // A thumbnail stays while an entry holds its picture's name, also behind the picture folder's name.
    const std::string thumbnails[] = {"Picture" + names[0] + ".tmb", names[2].substr(1) + ".tmb"};
    for (const std::string& name : thumbnails) Put(name, Png(2));
    Put("Picture/album_19991231235959999.sav.tmb", Png(3));

    Reload(1.04f);
    EXPECT_EQ(PictureIndex::Decode(*Get(Index)).album, names);
    EXPECT_THAT(saves->tmpPictureId(), ElementsAre(9));
    for (const std::string& name : thumbnails) EXPECT_TRUE(Get(name)) << name;
    EXPECT_FALSE(Get("Picture/album_19991231235959999.sav.tmb"));
    Reload();
    EXPECT_EQ(saves->album_Path, names);
    EXPECT_THAT(saves->tmpPictureId(), ElementsAre(9));
}

TEST_F(PictureFiles, LinksPlantedAtDraftNamesAreClearedAwayAndNeverWrittenThrough) {
    Reload();
    const std::string stamp = host.clock.Now().Format("yyyyMMddHHmmssfff");
    const std::string album = "Picture/album_" + stamp + ".sav", postcard = "Picture/tmp_" + stamp + ".sav";
    const TempFolder elsewhere;
    std::vector<std::string> planted;
    for (const std::string& name : {std::string("Pondtrail.sav"), Index, album, postcard}) {
        for (const std::string ending : {"", ".back"}) {
            planted.push_back(elsewhere.Write(std::to_string(planted.size()), "theirs"));
            folder.Link(name + ending + ".draft", planted.back());
        }
    }

    ASSERT_TRUE(saves->LoadData());
    ASSERT_TRUE(AddToAlbum(1) && AddPostcard(9));
    EXPECT_THAT(TakeNotices(), IsEmpty());
    for (const std::string& file : planted)
        EXPECT_EQ(AsText(*ReadBack(file, host.files)), std::string_view("theirs"));
    EXPECT_TRUE(Get(album + ".back") && Get(postcard + ".back"));
    Restart();
    EXPECT_TRUE(saves->LoadData());
    Reload();
    EXPECT_THAT(Album(), ElementsAre(1));
    EXPECT_THAT(saves->tmpPictureId(), ElementsAre(9));
}

TEST_F(PictureFiles, ClearingUpALinkedFolderTouchesOnlyNamesThatTheGameGives) {
    const TempFolder mine;
    folder.Link("Picture", mine.Path());
    // A waiting postcard has no thumbnail, so none beside a leftover one is the game's.
    const std::string theirs[] = {
        "essay.draft",        "tmp_holiday.sav", "tmp_holiday.sav.back",         "album_trip.sav",
        "album_2024.sav.tmb", "tmp_2024.sav",    "tmp_19991231235959999.sav.tmb"};
    for (const std::string& name : theirs) mine.Write(name, "theirs");

    // Without an index, the album is gathered from the folder.
    Reload();
    EXPECT_THAT(saves->album_Path, IsEmpty());
    ASSERT_TRUE(AddToAlbum(1) && AddPostcard(9));
    const std::string leftovers[] = {"tmp_19991231235959999.sav", "tmp_19991231235959999.sav.back",
                                     saves->album_Path[0].substr(1) + ".draft", "index.sav.back.draft"};
    for (const std::string& name : leftovers) mine.Write(name, "left by a killed run");
    // A damaged index that names a stranger's file as a postcard: it cannot be read, and is forgotten.
    std::vector<std::string> postcards = Postcards();
    postcards.push_back("/tmp_holiday.sav");
    for (const std::string ending : {"", ".back"})
        Put(Index + ending, PictureIndex{saves->album_Path, postcards}.Encode());

    Reload(1.3f);
    for (const std::string& name : theirs)
        EXPECT_EQ(AsText(ReadBack(mine.Path() + "/" + name, host.files).value_or(Bytes())),
                  std::string_view("theirs"))
            << name;
    for (const std::string& name : leftovers)
        EXPECT_FALSE(host.files.Exists(mine.Path() + "/" + name)) << name;
    EXPECT_THAT(Album(), ElementsAre(1));
    EXPECT_THAT(saves->tmpPictureId(), ElementsAre(9));
}

// A copy that large is only looked at, never read whole.
TEST_F(PictureFiles, AFileTooLargeToReadGivesWayToItsCopy) {
    for (const std::string ending : {"", ".back"}) {
        for (const std::string which : {"index", "album", "postcard"}) {
            SCOPED_TRACE(which + ending);
            EmptyFolder();
            ASSERT_TRUE(AddToAlbum(1) && AddPostcard(9));
            const std::string name = which == "index"   ? Index
                                     : which == "album" ? "Picture" + saves->album_Path[0]
                                                        : "Picture" + Postcards()[0];
            folder.Sparse(name + ending, std::uintmax_t(100) << 30);
            Reload();
            EXPECT_THAT(Album(), ElementsAre(1));
            EXPECT_THAT(saves->tmpPictureId(), ElementsAre(9));
            // The file is written again from its copy.
            if (ending.empty()) {
                EXPECT_LT(std::filesystem::file_size(Path(name)), 1u << 20);
            }
        }
    }
}

}  // namespace
