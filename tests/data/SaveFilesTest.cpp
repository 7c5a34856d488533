/*
 * Plants save and backup files in states such as good, missing, damaged and oversized, makes
 * chosen reads or writes fail, and checks what loading and saving leave on disk and tell the
 * player. A load takes the record from the save or else from the backup, and brings the backup in
 * line with a good save; a save then writes the main file. Most tests follow that order, load
 * before save, and use a restart to prove that the result is held by the files and not by memory.
 * Clover points mark which file a record came from, and a file that cannot be used must turn up
 * among the kept copies before its name is reused.
 */
#include <filesystem>

#include "data/SaveFolder.h"
#include "data/master/Define.h"
#include "platform/device/Clock.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::string Save = "Pondtrail.sav";
const std::string Backup = "Pondtrail.sav.back";
const Bytes Rubbish = {1, 2, 3};

class SaveFile : public SaveFolder {
protected:
    // The record gets its defaults first, so two records made here differ in the clover count
    // alone and a loaded count tells which file was read.
    static SaveDataFormat WithClover(int clover) {
        SaveDataFormat record;
        record.initialize();
        record.CloverPoint = clover;
        return record;
    }
};

TEST_F(SaveFile, ANewGameWritesBothFiles) {
    HandBytes fresh;
    // Zeros counts bytes while Ints adds four bytes a value: this line makes 14 * 4 + 48 + 2 * 4 +
    // 20 = 132 of the 378 bytes checked below.
    fresh.Ints({18900, 0, 0, 0, 0, 0, 7, 1970, 1, 1, 0, 0, 0, 0}).Zeros(12 * 4).Ints({-1, 0}).Zeros(20);
    fresh.Ints({0, 0, -1})
        .Raw({1, 0})
        .Ints({1800, 3600})
        .Raw({0})
        .Ints({0, 60, 60})
        .Raw({1})
        .Ints({0, -1, 18900});
    fresh.Ints({0, -1}).Zeros(44).Ints({0, 0, 0, 0, 0, 0, 0, 0, -1, 0}).Raw({0}).Zeros(5 * 4);
    fresh.Ints({7, 1970, 1, 1, 0, 0, 0, 0}).Raw({0}).Ints({7, 1, 1, 1, 0, 0, 0, 0}).Zeros(20);
    ASSERT_EQ(fresh.size(), 378u);

    const SaveDataFormat record = saves->LoadData().value();
    EXPECT_EQ(Get(Save), fresh);
    // Saving replaces the save file alone. The backup keeps the 378 bytes of the new game while
    // the save grows to 1198, and the next load is what copies the longer file over the backup.
    EXPECT_TRUE(saves->SaveData(record));
    EXPECT_EQ(Get(Save)->size(), 1198u);
    EXPECT_EQ(Get(Backup), fresh);

    saves->LoadData();
    EXPECT_EQ(Get(Backup), Get(Save));
    EXPECT_THAT(TakeNotices(), IsEmpty());
}

TEST_F(SaveFile, WhatIsLoadedDependsOnTheStateOfBothFilesAndNoUnreadableOneIsLost) {
    enum State { Good, Missing, Damaged, Unreadable };
    for (const State save : {Good, Missing, Damaged, Unreadable}) {
        for (const State backup : {Good, Missing, Damaged, Unreadable}) {
            SCOPED_TRACE(testing::Message() << "save " << save << ", backup " << backup);
            EmptyFolder();
            std::vector<Bytes> unread;
            for (const auto& [name, state, clover] : {std::tuple{Save, save, 1}, {Backup, backup, 2}}) {
                // An unreadable file holds a valid record and fails at the read, whereas a damaged
                // one reads well but holds three bytes that are no record.
                if (state != Missing) Put(name, state == Damaged ? Rubbish : WithClover(clover).Export());
                if (state == Unreadable) files.FailReadsOf(name);
                // A backup that cannot be read at all is kept beside a good save too.
                if (state == Unreadable || (save != Good && state == Damaged)) unread.push_back(*Get(name));
            }

            const int writesBefore = files.writes;
            std::optional<SaveDataFormat> record = saves->LoadData();
            if (save == Good || backup == Good) {
                // The save wins whenever it is good, so a good pair gives 1 and the backup's 2
                // shows up only when the save fails.
                EXPECT_EQ(record.value().CloverPoint, save == Good ? 1 : 2);
            } else if (!unread.empty()) {
                // With no good file and something unreadable present, the load returns nothing and
                // writes nothing until NewGame() is asked for. When both files are merely missing,
                // the load itself supplies a record, which the value() call below relies on.
                EXPECT_FALSE(record);
                EXPECT_EQ(files.writes, writesBefore);
                record = saves->NewGame();
            }
            EXPECT_TRUE(saves->SaveData(record.value()));
            EXPECT_THAT(Kept(), testing::UnorderedElementsAreArray(unread));
        }
    }
}

TEST_F(SaveFile, ANewGameThatIsCutShortStillKeepsBothUnreadableFiles) {
    for (int nth = 1; nth <= 4; ++nth) {
        SCOPED_TRACE(nth);
        EmptyFolder();
        for (const std::string& name : {Save, Backup}) Put(name, Rubbish);
        ASSERT_FALSE(saves->LoadData());
        // Every write from the nth on fails, so the new game stops at a different step each round.
        files.FailWritesFrom(nth);
        saves->NewGame();

        files.Mend();
        Restart();
        // The interrupted new game may or may not have left a loadable file, so a second one is
        // started only if needed. Exactly two kept copies means that neither file was lost and
        // neither was kept twice.
        if (!saves->LoadData()) saves->NewGame();
        EXPECT_THAT(Kept(), ElementsAre(Rubbish, Rubbish));
    }
}

// The notice names a full disk only when nothing else stands in the way, and the system did not refuse the
// write. A folder at the backup's own name is set aside, as at the save's.
TEST_F(SaveFile, AFailedBackupDoesNotCostTheRecordThatWasRead) {
    const std::pair<std::function<void()>, std::vector<Lang::TextDB>> cases[] = {
        {[this] { files.FailWritesOf(".back"); }, {Lang::TextDB::Save_WriteFailed}},
        {[this] { folder.Write(Backup + ".draft/theirs", "theirs"); }, {Lang::TextDB::Save_NameTaken}},
        {[this] { files.RefuseWritesIn(folder.Path()); }, {Lang::TextDB::Save_WriteRefused}},
        {[this] { folder.Write(Backup + "/theirs", "theirs"); }, {}},
    };
    // No Mend() comes between the cases, so they are independent only as long as EmptyFolder()
    // also lifts the failure set by the case before.
    for (const auto& [obstruct, notices] : cases) {
        EmptyFolder();
        Put(Save, WithClover(1).Export());
        obstruct();
        EXPECT_EQ(saves->LoadData().value().CloverPoint, 1);
        EXPECT_EQ(TakeNotices(), notices);
        // Only the last case has no notice: its folder is moved aside, which frees the name for
        // the backup.
        EXPECT_EQ(KeptFolders("").size(), notices.empty() ? 1u : 0u);
    }
    // Each round empties the folder, so this checks the last case, where the backup does get
    // written.
    EXPECT_EQ(Get(Backup), Get(Save));
}

TEST_F(SaveFile, FailingEachWriteInTurnLeavesTheOldStateOrTheNew) {
    for (const bool diskStaysFull : {false, true}) {
        for (int nth = 1; nth <= 4; ++nth) {
            SCOPED_TRACE(nth);
            EmptyFolder();
            Put(Save, Rubbish);
            Put(Backup, WithClover(1).Export());
            // A single failed write lets later steps go on and perhaps succeed, while a full disk
            // fails them too; both must leave a loadable state.
            diskStaysFull ? files.FailWritesFrom(nth) : files.FailWrite(nth);
            saves->LoadData();
            const bool saved = saves->SaveData(WithClover(2));
            // A failure in any of the first three writes of this load and save is reported; the
            // fourth round expects silence.
            EXPECT_EQ(TakeNotices().empty(), nth == 4);
            // The damaged save is either still in place or kept exactly once, wherever the
            // sequence broke off.
            EXPECT_TRUE(Get(Save) == Rubbish || Kept() == std::vector(1, Rubbish));

            files.Mend();
            Restart();
            // The result of SaveData() is binding: true means that the new record, 2, survives a
            // restart, and false means that the old one, 1, is still found through the backup.
            EXPECT_EQ(saves->LoadData().value().CloverPoint, saved ? 2 : 1);
        }
    }
}

TEST_F(SaveFile, AFileTooLargeToReadIsDamageAndIsSetAsideUnread) {
    // 100 GiB. The cast comes before the shift because 100 << 30 does not fit a 32-bit int.
    constexpr std::uintmax_t Huge = std::uintmax_t(100) << 30;
    folder.Sparse(Save, Huge);
    Put(Backup, WithClover(2).Export());
    EXPECT_EQ(saves->LoadData().value().CloverPoint, 2);
    EXPECT_TRUE(saves->SaveData(WithClover(3)));
    std::vector<std::uintmax_t> kept;
    // Sizes are compared instead of contents, which would mean reading 100 GiB. The prefix also
    // leaves out copies of the backup, whose names go on with ".back" after the save's name.
    for (const std::string& name : files.List(folder.Path()))
        if (name.starts_with(Save + ".kept-")) kept.push_back(std::filesystem::file_size(Path(name)));
    EXPECT_THAT(kept, ElementsAre(Huge));
    Restart();
    EXPECT_EQ(saves->LoadData().value().CloverPoint, 3);

    EmptyFolder();
    for (const std::string& name : {Save, Backup}) folder.Sparse(name, Huge);
    EXPECT_FALSE(saves->LoadData());
}

// Whatever the game writes, the next start reads: a record or an index that would be longer than its reader
// reads is not written, the last good file stays, and the player hears why.
TEST_F(SaveFile, NothingIsWrittenPastTheBoundThatItsReaderHolds) {
    Put(Save, Rubbish);
    Put(Backup, WithClover(0).Export());
    SaveDataFormat record = saves->LoadData().value();
    ASSERT_TRUE(saves->SaveData(WithClover(1)));
    ASSERT_TRUE(saves->Update_PictureIndex());
    const std::optional<Bytes> save = Get(Save), index = Get("Picture/index.sav");

    // The division rounds down, so the items alone end less than one item short of the bound and
    // the record's other fields carry it past.
    record.ItemList.resize(SaveFiles::MostRecordBytes / ItemListFormat::UseByte());
    EXPECT_FALSE(saves->SaveData(record));
    EXPECT_THAT(TakeNotices(), ElementsAre(Lang::TextDB::Save_TooLong));
    const std::string_view entry = "/album_20240101000000000.sav";
    // An entry is 28 characters, so the paths together stop less than 28 bytes short of the bound,
    // and what the index stores besides them has to exceed it.
    saves->album_Path.assign(SaveFiles::MostIndexBytes / entry.size(), std::string(entry));
    EXPECT_FALSE(saves->Update_PictureIndex());
    EXPECT_THAT(TakeNotices(), ElementsAre(Lang::TextDB::Save_TooLong));

    EXPECT_EQ(Get(Save), save);
    EXPECT_EQ(Get("Picture/index.sav"), index);
    // The refused save set nothing aside: the one kept copy is from the earlier save that replaced
    // the damaged file.
    EXPECT_THAT(Kept(), ElementsAre(Rubbish));
    Restart();
    EXPECT_EQ(saves->LoadData().value().CloverPoint, 1);
}

// A later version's save is played as far as this version knows it, and kept as the later version wrote it
// before a save of this version takes its name: nothing is written under a version whose fields it lacks.
TEST_F(SaveFile, ALaterVersionsSaveIsKeptAsItWasWrittenAndNeverWrittenOver) {
    SaveDataFormat later = WithClover(5);
    later.version = 9.5f;
    HandBytes laterFile;
    // Twelve extra bytes stand for fields that this version does not know. They must survive in
    // the kept copies, which a re-exported record would lose.
    laterFile.Append(later.Export()).Ints({1, 2, 3});
    for (const std::string& name : {Save, Backup}) Put(name, laterFile);

    EXPECT_EQ(saves->LoadData().value().CloverPoint, 5);
    EXPECT_THAT(TakeNotices(), ElementsAre(Lang::TextDB::Save_LaterVersion));
    EXPECT_TRUE(saves->SaveData(WithClover(6)));
    Restart();
    EXPECT_EQ(saves->LoadData().value().CloverPoint, 6);
    EXPECT_TRUE(saves->SaveData(WithClover(7)));

    EXPECT_THAT(Kept(), ElementsAre(laterFile, laterFile));
    EXPECT_THAT(TakeNotices(), IsEmpty());
    for (const std::string& name : {Save, Backup}) {
        SaveDataFormat written;
        written.initialize();
        // Import() has to account for the whole file, so a tail left over from the later version
        // would show here as a difference in length.
        EXPECT_EQ(written.Import(*Get(name)), Get(name)->size()) << name;
        EXPECT_EQ(written.version, Define::VERSION()) << name;
    }
}

// A rename would replace a file at the new name, or fail at a folder: what is set aside goes where nothing
// is.
TEST_F(SaveFile, WhatIsSetAsideGoesWhereNothingIs) {
    Put(Save, Rubbish);
    Put(Backup, WithClover(1).Export());
    saves->LoadData();
    // The names taken below are those of this millisecond and the next two, for example endings
    // 000, 001 and 002. They stand in the way only if the clock gives the same time when
    // SaveData() picks a name.
    const std::int64_t now = Clock::Get().Now().Milliseconds();
    const auto keptName = [&](int later) {
        return Save + ".kept-" + DateTime::FromMilliseconds(now + later).Format("yyyyMMddHHmmssfff");
    };
    folder.Write(keptName(0) + "/theirs", "theirs");
    // The link points at nothing, so a check that follows links would call this name free.
    folder.Link(keptName(1), Path("nowhere"));
    Put(keptName(2), WithClover(3).Export());

    EXPECT_TRUE(saves->SaveData(WithClover(2)));
    EXPECT_THAT(TakeNotices(), IsEmpty());
    EXPECT_EQ(Get(keptName(0) + "/theirs"), Bytes(AsBytes("theirs").begin(), AsBytes("theirs").end()));
    EXPECT_THAT(Kept(), testing::UnorderedElementsAre(Rubbish, WithClover(3).Export()));
}

TEST_F(SaveFile, ThePlayerHearsOfEachRunOfFailedSavesOnce) {
    // The second run shows that a successful save ends the silence: the next failure is reported
    // again, once.
    for (int run = 0; run < 2; ++run) {
        files.FailWritesFrom(1);
        EXPECT_FALSE(saves->SaveData(WithClover(1)));
        EXPECT_THAT(TakeNotices(), ElementsAre(Lang::TextDB::Save_WriteFailed));
        EXPECT_FALSE(saves->SaveData(WithClover(1)));
        EXPECT_THAT(TakeNotices(), IsEmpty());
        files.Mend();
        EXPECT_TRUE(saves->SaveData(WithClover(1)));
    }
}

}  // namespace
