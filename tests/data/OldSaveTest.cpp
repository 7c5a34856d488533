/*
 * Checks how a save in the old object-stream format becomes a record and pictures of the present
 * game, and what happens when it is damaged, oversized or in competition with another game. Stream
 * spells small old saves by hand, while OldSaves plants files in a scratch folder and runs the
 * file steps of a start through Start(). Tests call Start() again to see that a conversion is
 * finished, not repeated, and that nothing is lost. What could not be used is looked for among the
 * files set aside and in the notices to the player.
 */
#include "data/save/OldSave.h"

#include <filesystem>

#include "data/SaveFolder.h"
#include "data/master/Define.h"
#include "data/save/ByteConverter.h"
#include "data/save/PictureFormat.h"
#include "data/save/SaveFiles.h"
#include "support/ReadBack.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// These names belong to the old save alone; the game's own record is Pondtrail.sav, so both can
// lie in the folder at once.
const std::string Old = "GameData.sav";
const std::string OldBackup = "GameData.sav.back";

// Spells an object stream: a save record whose one member is object 2.
struct Stream : HandBytes {
    // Object 1 is the record, with one member whose value is a reference to object 2. The caller
    // has to spell object 2 next, or leave it out, which a member named "other" tolerates.
    explicit Stream(std::string_view member, std::string_view type = "SaveDataFormat") {
        Record(0, {1, -1, 1, 0});
        Record(4, {1}).Name(type).Numbers({1}).Name(member).Raw({2});
        Record(9, {2});
    }

    // Each number takes four bytes, lowest first: 300 becomes 2C 01 00 00, and -1 becomes four
    // bytes of FF.
    Stream& Numbers(std::initializer_list<int> values) {
        for (const int value : values)
            for (const int shift : {0, 8, 16, 24}) push_back(static_cast<std::uint8_t>(value >> shift));
        return *this;
    }
    Stream& Record(std::uint8_t tag, std::initializer_list<int> numbers) {
        push_back(tag);
        return Numbers(numbers);
    }
    // The length goes in a single byte, so this suits only short names; one over 255 characters
    // would get a wrong length.
    Stream& Name(std::string_view name) {
        Raw({static_cast<std::uint8_t>(name.size())}).Append(AsBytes(name));
        return *this;
    }
    // Object 2 as a list whose array is object 3.
    Stream& List(int size) {
        // The list has two members: a reference, and a plain number that needs no tag.
        Record(4, {2}).Name("List").Numbers({2}).Name("_items").Name("_size").Raw({2, 0, 8});
        // Tag 9 and the 3 make up the reference to the array; size is then the value of _size. It
        // is independent of the length that the array itself claims, so a test can make the two
        // differ.
        return Record(9, {3, size});
    }
    // Adds the closing tag to the stream itself, so it has to be the last call on a stream.
    SaveDataFormat Read() { return ReadOldSave(Raw({11})); }
};

class OldSaves : public SaveFolder {
protected:
    // The steps of a loading that concern files.
    SaveDataFormat Start() {
        // The order matters: the conversion comes before the loading, so that LoadData finds the
        // converted record, and the old file is deleted last, once record and pictures have been
        // loaded. A start that yields no record throws at value().
        Restart();
        Finish(saves->CheckSerializeConverter());
        SaveDataFormat record = saves->LoadData().value();
        Finish(saves->Load_Picture());
        Finish(saves->CheckSerializeDelete());
        return record;
    }

    const Bytes fixture = ReadBack("fixtures/GameData.sav", files).value();
};

TEST_F(OldSaves, AnOldSaveConvertsWithItsPictures) {
    Put(Old, fixture);
    Put(OldBackup, fixture);
    const SaveDataFormat r = Start();
    const DateTime lastLoad(2018, 1, 5, 9, 30, 15, 250);

    EXPECT_EQ(std::tuple(r.version, r.version_start, r.supportID, r.CloverPoint, r.ticket, r.frogName,
                         r.lastDateTime),
              std::tuple(1.89f, 1.0f, 4242, 321, 7, "Moss", lastLoad));
    EXPECT_EQ(std::tuple(r.tutorialStep, r.home, r.bgmVolume, r.seVolume, r.restTime, r.requestId),
              std::tuple(Tutorial::Step::Complete, true, 40, 80, 30000, -1));
    EXPECT_THAT(r.gameFlags, ElementsAre(5, 3600, 7200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(r.collectFlags.at(2) && r.collectFlags.size() == 100);
    EXPECT_THAT(r.CloverList,
                ElementsAre(testing::_, CloverDataFormat{0.25f, -0.5f, 0, 0, 1, lastLoad, 600}));
    EXPECT_THAT(r.ItemList, ElementsAre(ItemListFormat{0, 3}, ItemListFormat{1000, 1}));
    EXPECT_THAT(r.MailList,
                ElementsAre(MailEventFormat{
                    .title = "A gift", .mailEvt = Mail::EvtId::Gift, .CloverPoint = 12, .date = lastLoad}));
    // The waiting postcard checked below belongs to this Picture event.
    EXPECT_EQ(r.evtList_active.at(0).evtType, TimerEvent::Type::Picture);

    ASSERT_EQ(saves->album_Path.size(), 2u);
    const Bytes second = *Get("Picture" + saves->album_Path[1]);
    // The second picture was taken two days before the last load, so its own date has to come
    // through, not the record's.
    EXPECT_EQ(AlbumFile::Decode(second).date, lastLoad.AddSeconds(-2 * 86400));
    EXPECT_EQ(Bitmap::DecodePng(AlbumFile::Decode(second).png).value().Dimensions(), Size(500, 350));
    EXPECT_THAT(saves->tmpPictureId(), ElementsAre(0));
    ASSERT_EQ(saves->TmpPictures().size(), 1u);
    EXPECT_EQ(saves->TmpPictures()[0].tmpPicture, saves->Load_Picture_Album(0));

    // The first start deletes the old save but leaves its backup, which goes at the next one,
    // without a second conversion or a notice.
    EXPECT_TRUE(!Get(Old) && Get(OldBackup));
    Start();
    EXPECT_FALSE(Get(OldBackup));
    EXPECT_THAT(TakeNotices(), IsEmpty());
}

TEST_F(OldSaves, AConversionThatFailsAtAnyWriteIsFinishedAtTheNextStart) {
    for (const bool diskStaysFull : {false, true}) {
        // FailWrite breaks just the nth write, FailWritesFrom that one and those after it. The
        // first start must still play the old game, and the next must complete it without doubling
        // its pictures. Where nth lies past a start's last write, nothing fails.
        for (int nth = 1; nth <= 16; ++nth) {
            SCOPED_TRACE(nth);
            EmptyFolder();
            Put(Old, fixture);
            diskStaysFull ? files.FailWritesFrom(nth) : files.FailWrite(nth);
            EXPECT_EQ(Start().CloverPoint, 321);

            files.Mend();
            EXPECT_EQ(Start().CloverPoint, 321);
            EXPECT_EQ(saves->album_Path.size(), 2u);
            EXPECT_THAT(saves->tmpPictureId(), ElementsAre(0));
            EXPECT_FALSE(Get(Old));
        }
    }
}

TEST_F(OldSaves, AnOldSaveThatLingersDoesNotUndoLaterPlay) {
    Put(Old, fixture);
    // This also keeps the old save from being deleted, and with no Mend() it still lies there at
    // the second start.
    files.FailWritesOf(Old);
    SaveDataFormat record = Start();
    // Points, support id and date all change, so the converted game must be recognised even though
    // its record no longer resembles the old save.
    record.CloverPoint = 999;
    record.supportID = 7;
    record.lastDateTime = host.clock.Now();
    ASSERT_TRUE(saves->SaveData(record) && Get(Old));

    EXPECT_EQ(Start().CloverPoint, 999);
    EXPECT_EQ(saves->album_Path.size(), 2u);
}

// With its waiting postcard, whose files are set aside beside its record, so that the record brings back
// the whole game.
TEST_F(OldSaves, AnotherGameInTheWayIsKept) {
    SaveDataFormat other = Start();
    other.lastDateTime = host.clock.Now();
    const Bytes postcard = Bitmap({4, 3}, Bitmap::Format::Rgb, {9, 0, 0, 255}).EncodePng();
    ASSERT_TRUE(saves->SaveData(other) && saves->Save_Picture(Picture::SaveType::Album, 0, Bytes{1}) &&
                saves->AddTmpPicture(5, postcard));
    Put(Old, fixture);

    EXPECT_EQ(Start().CloverPoint, 321);
    EXPECT_THAT(Kept(), testing::Contains(other.Export()));
    EXPECT_THAT(Kept("Picture"), testing::Contains(TmpPictureFile{5, postcard}.Encode()));
    // One picture of the other game and two of the old save: the albums are joined. Of the
    // postcards only the old save's event 0 still waits, and that of event 5 is set aside.
    EXPECT_EQ(saves->album_Path.size(), 3u);
    EXPECT_THAT(saves->tmpPictureId(), ElementsAre(0));
}

// Also where the picture folder has no index to read, so that only the folder names the played postcard.
TEST_F(OldSaves, AnotherGamesPostcardIsKeptWithoutAnIndexToNameIt) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged);
        EmptyFolder();
        SaveDataFormat other = Start();
        other.lastDateTime = host.clock.Now();
        const Bytes postcard = Bitmap({4, 3}, Bitmap::Format::Rgb, {9, 0, 0, 255}).EncodePng();
        ASSERT_TRUE(saves->SaveData(other) && saves->AddTmpPicture(5, postcard));
        // Both have to go, since the copy alone could still name the postcard.
        for (const std::string name : {"Picture/index.sav", "Picture/index.sav.back"}) {
            if (damaged)
                Put(name, Bytes{0xFF});
            else
                std::filesystem::remove(Path(name));
        }
        Put(Old, fixture);

        EXPECT_EQ(Start().CloverPoint, 321);
        EXPECT_THAT(Kept("Picture"), testing::Contains(TmpPictureFile{5, postcard}.Encode()));
    }
}

TEST_F(OldSaves, TheOldBackupStandsInForADamagedOrMissingOldSave) {
    for (const bool damaged : {true, false}) {
        EmptyFolder();
        if (damaged) Put(Old, Truncated(fixture, 100));
        Put(OldBackup, fixture);
        EXPECT_EQ(Start().CloverPoint, 321);
        // A damaged old save is set aside although its backup served; a missing one leaves nothing
        // to keep.
        EXPECT_EQ(Kept().size(), damaged ? 1u : 0u);
    }
}

TEST_F(OldSaves, OneThatCannotBeConvertedIsSetAsideAndThePlayerToldOnce) {
    // The two lengths differ so that the check at the end can tell the files apart and see that
    // both were kept.
    Put(Old, Truncated(fixture, 100));
    Put(OldBackup, Truncated(fixture, 200));
    EXPECT_EQ(Start().CloverPoint, 0);
    EXPECT_THAT(TakeNotices(), ElementsAre(Lang::TextDB::Save_OldSaveSetAside));

    Start();
    EXPECT_THAT(TakeNotices(), IsEmpty());
    EXPECT_THAT(Kept(), testing::UnorderedElementsAre(Truncated(fixture, 100), Truncated(fixture, 200)));
}

// Far more than any save, in a file that may be vast and yet take no room on the disk: an array of booleans
// that claims more than the file holds, one that holds millions, a list that claims millions of empty
// slots, a picture longer than any picture's file, which would otherwise be written out twice, one just short
// of that whose album file would still be too long to read back, and more pictures than the album holds,
// each of which would cost a write of the index. Each is damage, and the game goes on from its own save.
TEST_F(OldSaves, OneThatHoldsFarMoreThanAnySaveIsSetAsideAndTheGameGoesOn) {
    constexpr int Vast = 0x7FFFFFFF, Millions = 3 << 20;
    // This picture is a byte too long as it stands. The next is too long only as an album file:
    // MostPictureBytes - 35 + 36 is one byte over.
    constexpr int PastAnyPicture = SaveFiles::MostPictureBytes + 1;
    // Its length and date make the album file 36 bytes longer.
    constexpr int PastAnyAlbumFile = SaveFiles::MostPictureBytes - 35;
    constexpr int PastTheAlbum = Define::ALBUM_PAGE_MAX * Define::ALBUM_SET_PICTURES + 1;
    const auto onePicture = [](int length) -> Bytes {
        return Stream("albumPicture")
            .List(1)
            .Record(16, {3, 1})
            .Record(15, {4, length})
            .Raw({2})
            .Zeros(length)
            .Raw({11});
    };
    struct OldSave {
        Bytes stream;
        // When not 0, the length to which resize_file stretches the planted file; the added bytes
        // read as zeros.
        std::uintmax_t grownTo = 0;
    };
    const OldSave oldSaves[] = {
        {Stream("other").Record(15, {2, Vast}).Raw({1}), std::uintmax_t(16) << 20},
        {Stream("other").Record(15, {2, Millions}).Raw({1}).Zeros(Millions).Raw({11})},
        {Stream("ItemList").List(Millions).Record(16, {3, Millions}).Record(14, {Millions}).Raw({11}),
         std::uintmax_t(1) << 20},
        {onePicture(PastAnyPicture)},
        {onePicture(PastAnyAlbumFile)},
        {[] {
            Stream crowded("albumPicture");
            crowded.List(PastTheAlbum).Record(16, {3, PastTheAlbum});
            // Ids 1 to 3 are taken by the record, the list and its array, so the pictures start at
            // 4, each an array of one byte.
            for (int id = 4; id < 4 + PastTheAlbum; ++id) crowded.Record(15, {id, 1}).Raw({2, 1});
            return crowded.Raw({11});
        }()},
    };
    for (std::size_t kind = 0; kind < std::size(oldSaves); ++kind) {
        SCOPED_TRACE(kind);
        EmptyFolder();
        SaveDataFormat own = Start();
        own.CloverPoint = 999;
        own.supportID = 7;
        ASSERT_TRUE(saves->SaveData(own));
        Put(Old, oldSaves[kind].stream);
        if (oldSaves[kind].grownTo) std::filesystem::resize_file(Path(Old), oldSaves[kind].grownTo);

        EXPECT_EQ(Start().CloverPoint, 999);
        EXPECT_THAT(TakeNotices(), ElementsAre(Lang::TextDB::Save_OldSaveSetAside));
        EXPECT_FALSE(Get(Old));
        // Just the old save is set aside, not the game's own, and the empty album shows that no
        // picture was taken in before the refusal.
        EXPECT_EQ(Kept().size(), 1u);
        EXPECT_THAT(saves->album_Path, IsEmpty());
    }
}

// The repairs of a loaded record lengthen its lists. An old save that fits the save file only before them
// would be written as a save that no start can read, and then deleted: it is damage, and nothing is written.
TEST_F(OldSaves, OneThatFitsTheSaveFileOnlyBeforeItsRepairsIsSetAside) {
    constexpr std::size_t FileLength = 1 << 20;
    const auto items = [](std::size_t count) {
        const int n = static_cast<int>(count);
        Stream stream("ItemList");
        stream.List(n).Record(16, {3, n});
        // A list of no items gets no run of empty slots at all.
        if (n > 0) stream.Record(14, {n});
        // Zeros after the closing tag bring the file to 1 MiB whatever the count; they do not stop
        // it from being read.
        stream.Raw({11}).resize(FileLength);
        return Bytes(stream);
    };
    const std::size_t bare = ReadOldSave(items(0)).Export().size();
    // The division rounds down, so this is the largest count whose record still fits, with less
    // than one item's room left. Whatever DataDiffCheck then adds takes it over the limit.
    const std::size_t count = (SaveFiles::MostRecordBytes - bare) / ItemListFormat::UseByte();
    SaveDataFormat repaired = ReadOldSave(items(count));
    ASSERT_LE(repaired.Export().size(), SaveFiles::MostRecordBytes);
    repaired.DataDiffCheck();
    ASSERT_GT(repaired.Export().size(), SaveFiles::MostRecordBytes);

    SaveDataFormat own = Start();
    own.CloverPoint = 999;
    ASSERT_TRUE(saves->SaveData(own));
    // Kept to compare byte for byte: a start that wrote the converted record and then put the old
    // one back would not be enough if a byte differed.
    const std::optional<Bytes> ownSave = Get("Pondtrail.sav");
    Put(Old, items(count));
    EXPECT_EQ(Start().CloverPoint, 999);
    EXPECT_THAT(TakeNotices(), ElementsAre(Lang::TextDB::Save_OldSaveSetAside));
    EXPECT_FALSE(Get(Old));
    EXPECT_EQ(Kept(), std::vector<Bytes>{items(count)});
    EXPECT_EQ(Get("Pondtrail.sav"), ownSave);
}

TEST_F(OldSaves, EveryTruncationIsRefusedAndNoChangedByteDoesHarm) {
    for (std::size_t at = 0; at < fixture.size(); ++at)
        ASSERT_THROW(ReadOldSave(Truncated(fixture, at)), FormatError) << at;

    int refused = 0;
    // Steps of 5 bring each of the eight bits round in turn: 0, 5, 2, 7, 4, 1, 6, 3. A changed
    // byte may still read as a valid value, so not all need be refused, but an exception other
    // than FormatError fails the test.
    for (std::size_t at = 0; at < fixture.size(); at += 5) {
        try {
            ReadOldSave(Flipped(fixture, at, static_cast<std::uint8_t>(1 << at % 8)));
        } catch (const FormatError&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

TEST_F(OldSaves, LongRunsOfEmptySlotsCostNothingAndADatesKindIsIgnored) {
    constexpr int Huge = 0x7FFFFFFF;
    Stream stream("albumPictureDate");
    // One date and a run of 2147483646 empty slots fill the 2147483647 that the array claims. The
    // list's size is 1, so the date alone is taken, and the slots must cost no memory.
    stream.List(1).Record(16, {3, Huge}).Raw({8, 13, 0x20, 0x53, 0x76, 0xED, 0x1E, 0x54, 0xD5, 0x88});
    EXPECT_THAT(stream.Record(14, {Huge - 1}).Read().albumPictureDate,
                ElementsAre(DateTime(2018, 1, 5, 9, 30, 15, 250)));
}

TEST_F(OldSaves, AHostileStreamIsRefused) {
    // The plain stream reads without fault, so the refusals below come from what each one adds.
    EXPECT_NO_THROW(Stream("other").Read());
    EXPECT_THROW(Stream("other", "Process").Read(), FormatError);

    Stream deep("other");
    // Each array holds the next in its single slot, nearly 100,000 deep, which a reader that calls
    // itself for each level might not survive.
    for (int id = 2; id < 100'000; ++id) deep.Record(16, {id, 1});
    EXPECT_THROW(deep.Record(10, {}).Read(), FormatError);

    constexpr int Many = 1'000'000'000;
    // Unlike the run of empty slots above, the list's size claims them all: a few dozen bytes
    // would ask for a billion mails.
    EXPECT_THROW(Stream("MailList").List(Many).Record(16, {3, Many}).Record(14, {Many}).Read(), FormatError);

    constexpr int Copies = 20'000;
    Stream echo("albumPicture");
    echo.List(Copies).Record(16, {3, Copies});
    // All 20,000 slots refer to the same picture of 1,000,000 bytes. Copied out for each, a stream
    // of about 1.1 MB would grow to 20 GB.
    for (int i = 0; i < Copies; ++i) echo.Record(9, {4});
    echo.Record(15, {4, 1'000'000}).Raw({2}).Zeros(1'000'000);
    EXPECT_THROW(echo.Read(), FormatError);
}

}  // namespace
