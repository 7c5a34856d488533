// The owner of the game's files: the save record with its backup, the pictures with their index, and the old
// serialized save, which is converted once.
//
// No file is written in place, and none that cannot be read is overwritten: it is first set aside under
// another name. Every operation that writes answers whether it did, and tells the player when it did not.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/master/Define.h"
#include "data/master/Enums.h"
#include "data/save/SaveDataFormat.h"
#include "data/save/SaveFiles.h"
#include "platform/scene/Component.h"

class SaveManager : public Component {
public:
    // The save file's record, or else its backup's, or a new game when there is neither file. Nothing when
    // there is one but none can be read; nothing is written then.
    std::optional<SaveDataFormat> LoadData();
    std::optional<SaveDataFormat> Load_Binary(bool isBackup = false);
    std::optional<SaveDataFormat> Load_Binary_BackUp() { return Load_Binary(true); }
    // Sets aside what could not be read, and writes both files.
    SaveDataFormat NewGame();
    bool SaveData(const SaveDataFormat& sData);
    bool Save_Binary(const SaveDataFormat& sData, bool back = false);
    bool Save_Binary_BackUp(const SaveDataFormat& sData) { return Save_Binary(sData, true); }

    Routine CheckSerializeConverter();
    Routine CheckSerializeDelete();

    // Adds picture chgIdx, which must be the next of its kind, or with upDate rewrites it under its old name.
    // A new temporary postcard is the last of TmpPictures(), which AddTmpPicture put there without a name
    // yet, and stays there even if it cannot be written.
    bool Save_Picture(Picture::SaveType sType, int chgIdx, ByteView png = {}, DateTime timeStamp = {},
                      bool upDate = false);
    bool Save_Picture_Update(Picture::SaveType sType, int chgIdx, ByteView png = {},
                             DateTime timeStamp = {}) {
        return Save_Picture(sType, chgIdx, png, timeStamp, true);
    }
    // A temporary postcard leaves memory and the index together.
    bool Delete_Picture(Picture::SaveType sType, int chgIdx);
    // Several at once, with one write of the index however many they are.
    bool Delete_Pictures(Picture::SaveType sType, const std::vector<int>& chgIdxs);
    // The waiting postcards at the places, which are all those whose events the record in play does not
    // know. While that record is not the one they were kept beside, they are set aside with their copies
    // instead of deleted, and one that cannot be set aside stays. Answers whether any went.
    bool ForgetStalePostcards(std::vector<int> chgIdxs);
    bool Move_AlbumPath(int from, int to);
    bool Update_PictureIndex();
    // The PNG, from the picture's file or else from its copy.
    std::optional<Bytes> Load_Picture_Album(int idx);
    // One of the album's last `among` pictures is this very postcard, with this date.
    bool AlbumEndsWith(ByteView png, DateTime date, std::size_t among) const;
    Routine Load_Picture();
    void CheckPictureDirectory();

    // The index of the two lists of names, and the lists from an index. Reading throws FormatError.
    Bytes ConvertBinary_PictureIndex() const;
    void ConvertBinary_PictureIndex(ByteView sByte);
    // A picture's file. Reading an album file gives its PNG or its date block; a temporary postcard is
    // written from, and read into, place chgIdx of TmpPictures().
    Bytes ConvertBinary_Picture(Picture::SaveType sType, int chgIdx, ByteView png, DateTime timeStamp) const;
    Bytes ConvertBinary_Picture(ByteView sByte, Picture::SaveType sType, int chgIdx,
                                bool isGetDateTime = false);

    // A postcard that waits for the player to keep or dismiss it.
    struct TmpPicture {
        // Its file's name within the picture folder; empty until it is first written.
        std::string tmp_Path;
        // The active Picture event whose postcard it is.
        int tmpPictureId = 0;
        Bytes tmpPicture;
    };
    // The most that wait at once. A trip sends at most Define::PICTURE_GETMAX postcards, and every loading
    // ends in the garden, which shows each of them before the player can pack again: in between, the frog
    // makes no more trips than it has lunches, the bag's one and the desk's two, so at most three trips'
    // worth wait, and one trip more is room to spare. One beyond it is not lost: its event is still there,
    // and the postcard is composed again.
    static constexpr std::size_t MostTmpPictures = 4 * Define::PICTURE_GETMAX;

    const std::vector<TmpPicture>& TmpPictures() const { return tmpPictures; }
    // The events of the waiting postcards, in their order.
    std::vector<int> tmpPictureId() const;
    // The place of the postcard of the event, if one waits.
    std::optional<int> TmpPictureOf(int eventId) const;
    // Keeps a new postcard in memory, and writes it.
    bool AddTmpPicture(int eventId, Bytes png);
    // Forgets every picture in memory, so that the next loading reads the folder again. No file is touched.
    void ForgetPictures();

    // Names within the picture folder, each beginning with a slash. The album's are in album order.
    std::vector<std::string> album_Path;
    bool isLoadOK_Picture = false;

    // The version of the save file before it was raised.
    float load_Binary_Version = 0;

private:
    using ReadResult = std::optional<SaveFiles::ReadFailure>;

    ReadResult ReadRecord(const std::string& path, SaveDataFormat& record);
    SaveDataFormat Upgraded(SaveDataFormat record);
    bool WriteRecord(const std::string& path, const SaveDataFormat& record);
    // Sets aside what has to be kept at the path, and writes the file when its reader, which reads no more
    // than `most` bytes, can read it back (DataFiles::Write).
    bool ReplaceFile(const std::string& path, ByteView bytes, std::size_t most = SaveFiles::MostPictureBytes);
    // Tells the player why the last write to the path failed.
    void TellWriteFailed(const std::string& path) const;
    // Whether the record at the path holds the fields of a later version, which this one would drop.
    static bool HoldsLaterFields(const std::string& path);

    bool ConvertRecord(const SaveDataFormat& old);
    Routine ConvertAlbum(const SaveDataFormat& old, bool& complete);
    Routine ConvertTmpPictures(const SaveDataFormat& old, bool& complete);

    const std::string& NameOf(Picture::SaveType sType, int chgIdx) const;
    // Picture files, the index among them, are written through these two, which hold the bound of each kind.
    bool WritePictureFile(const std::string& path, ByteView bytes,
                          std::size_t most = SaveFiles::MostPictureBytes);
    bool WriteWithCopy(const std::string& path, ByteView bytes,
                       std::size_t most = SaveFiles::MostPictureBytes);
    bool AddPicture(Picture::SaveType sType, ByteView file);
    ReadResult ReadIndex(bool back);
    void RebuildIndex();
    // The album and the waiting postcards, as the folder's names give them.
    void GatherFolder();
    void AdoptStoredPictures();
    Routine LoadIndex(bool back);
    std::vector<std::string> UnlistedAlbumFiles() const;
    void DeleteLeftovers();
    Routine DeleteStrayThumbnails();
    Routine LoadTmpPictures();
    enum class TmpLoad { Loaded, Forgotten, Stays };
    TmpLoad LoadTmpPicture(int idx);
    TmpLoad StaleOutcome(const std::string& name);
    bool SetTmpPictureAside(const std::string& name);
    bool StalePostcardCanGo(const std::string& name);
    // The index's names of the waiting postcards, also those that stay in it unread.
    std::vector<std::string> TmpNames() const;

    std::vector<TmpPicture> tmpPictures;
    // Entries of the index that this start left as they were without reading them: an album picture's name,
    // or a file that could not be set aside. The index keeps naming them, so that
    // nothing deletes their files.
    std::vector<std::string> unreadTmp_Path;

    // The record in play is not the one that the waiting postcards were kept beside: it came from the backup,
    // or a new game or a converted old save took the place of a record. A postcard that it does not know may
    // belong to the record that was set aside, so it is set aside too.
    bool recordReplaced = false;
    // Files that have to be set aside before anything is written in their place.
    std::set<std::string> toKeep;
    // Where this start found the album's order.
    enum class IndexSource { File, Copy, Folder };
    IndexSource indexSource = IndexSource::File;
    // The player hears of a run of failed saves once.
    bool lastSaveFailed = false;
    // The last write failed because its file would have been too long to read back.
    bool lastWriteTooLong = false;

    enum class OldSave { Unchecked, Absent, Converted, StillNeeded };
    OldSave oldSave = OldSave::Unchecked;
    // A converted record that could not be written.
    std::optional<SaveDataFormat> unwrittenRecord;
};
