// The conversion of the old serialized save. It can be interrupted and run again at any point, and the old
// file is deleted only after a run in which everything was written.
#include <algorithm>
#include <set>
#include <unordered_set>

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/Lang.h"
#include "data/save/ByteConverter.h"
#include "data/save/OldSave.h"
#include "data/save/PictureFormat.h"
#include "data/save/SaveManager.h"
#include "platform/core/Journal.h"
#include "platform/storage/Files.h"

using Picture::SaveType;
using SaveFiles::BackupOf;

namespace {

constexpr std::size_t PicturesPerFrame = 3;

bool Exists(const std::string& path) {
    return Files::Get().Exists(path);
}

bool HasOldSave() {
    if (Exists(Define::SaveName_Serialize())) return true;
    // Beside a save file, the old backup is only what a finished conversion left behind.
    return Exists(BackupOf(Define::SaveName_Serialize())) && !Exists(Define::SaveName_Binary());
}

std::optional<SaveDataFormat> Load_Serialize_BackUp();

std::optional<SaveDataFormat> Load_Serialize(bool back = false) {
    const std::string oldSave = Define::SaveName_Serialize();
    const std::string path = back ? BackupOf(oldSave) : oldSave;
    Journal::Info("[SaveManager] Serialize ロード開始：{}", path);
    SaveDataFormat record;
    if (const auto failure = SaveFiles::TryRead(path, SaveFiles::MostOldSaveBytes, [&record](ByteView bytes) {
            record = ReadOldSave(bytes);
            // The repairs lengthen the lists, and the record is written as repaired: it has to fit its file
            // before anything is written or the old save deleted.
            record.DataDiffCheck();
            if (record.Export().size() > SaveFiles::MostRecordBytes)
                throw FormatError("the converted record is too large to keep");
        })) {
        if (back) {
            Journal::Error("[SaveManager] Serialize バックアップからの読み込みに失敗しました：{}",
                           failure->text);
            return std::nullopt;
        }
        Journal::Warning(
            "[SaveManager] Serialize データの読み込みに失敗しました。バックアップから復元します。：{}",
            failure->text);
        return Load_Serialize_BackUp();
    }
    Journal::Info("[SaveManager] Serialize ロードしました：{}", path);
    // The backup takes the old save's place, so that it is not mistaken for a leftover.
    if (back && !(SaveFiles::SetAside(oldSave) && Files::Get().Rename(path, oldSave)))
        Journal::Warning("[SaveManager] {} could not be renamed", path);
    return record;
}

std::optional<SaveDataFormat> Load_Serialize_BackUp() {
    return Load_Serialize(true);
}

void SetOldSaveAside() {
    // The backup goes first: left alone, it would be deleted as a leftover.
    if (SaveFiles::SetAside(BackupOf(Define::SaveName_Serialize())))
        SaveFiles::SetAside(Define::SaveName_Serialize());
    SuperGameMaster::notices.Tell(Lang::TextDB::Save_OldSaveSetAside);
}

// True when an earlier run converted the record and the player has gone on with that game.
bool PlayedSince(const SaveDataFormat& old) {
    for (const std::string& path : {Define::SaveName_Binary(), BackupOf(Define::SaveName_Binary())}) {
        SaveDataFormat stored;
        if (SaveFiles::TryRead(path, SaveFiles::MostRecordBytes,
                               [&stored](ByteView bytes) { stored.Import(bytes); }))
            continue;
        // A support id can be made or changed in play. Only a conversion brings an older version_start.
        const bool sameGame = stored.version_start == old.version_start &&
                              (old.version_start < Define::VERSION() || stored.supportID == old.supportID);
        return sameGame && stored.lastDateTime > old.lastDateTime;
    }
    return false;
}

std::size_t Fingerprint(ByteView png) {
    return std::hash<std::string_view>()(AsText(png));
}

}  // namespace

Routine SaveManager::CheckSerializeConverter() {
    // At a reload the game in memory is the newer one.
    if (oldSave != OldSave::Unchecked) co_return;
    oldSave = HasOldSave() ? OldSave::StillNeeded : OldSave::Absent;
    if (oldSave == OldSave::Absent) co_return;

    Journal::Info("[SaveManager] ◆ serialize -> binary 変換を行ないます");
    const std::optional<SaveDataFormat> old = Load_Serialize();
    if (!old) {
        SetOldSaveAside();
        co_return;
    }
    SuperGameMaster::LoadingProgress += 1;
    co_await NextFrame();

    const bool playedSince = PlayedSince(*old);
    bool complete = playedSince || ConvertRecord(*old);
    co_await NextFrame();

    SuperGameMaster::LoadingProgress += 1;
    AdoptStoredPictures();
    co_await NextFrame();

    SuperGameMaster::LoadingProgress += 1;
    co_await ConvertAlbum(*old, complete);

    SuperGameMaster::LoadingProgress += 1;
    if (!playedSince) co_await ConvertTmpPictures(*old, complete);

    CheckPictureDirectory();
    if (complete) oldSave = OldSave::Converted;
    co_await NextFrame();
}

bool SaveManager::ConvertRecord(const SaveDataFormat& old) {
    SaveDataFormat record(old, false);
    const Bytes converted = record.Export();
    for (const std::string& path : {Define::SaveName_Binary(), BackupOf(Define::SaveName_Binary())})
        if (Exists(path) && SaveFiles::ReadUpTo(path, SaveFiles::MostRecordBytes) != converted)
            toKeep.insert(path);

    if (Save_Binary(record)) return true;
    unwrittenRecord = std::move(record);
    return false;
}

Routine SaveManager::ConvertAlbum(const SaveDataFormat& old, bool& complete) {
    std::unordered_multiset<std::size_t> alreadyThere;
    for (int i = 0; i < std::ssize(album_Path); ++i)
        if (const std::optional<Bytes> png = Load_Picture_Album(i)) alreadyThere.insert(Fingerprint(*png));

    for (std::size_t i = 0; i < old.albumPicture.size(); ++i) {
        const Bytes& png = old.albumPicture[i];
        if (png.empty() || alreadyThere.extract(Fingerprint(png))) continue;
        const DateTime date = i < old.albumPictureDate.size() ? old.albumPictureDate[i] : old.lastDateTime;
        complete &= Save_Picture(SaveType::Album, static_cast<int>(album_Path.size()), png, date);
        if ((i + 1) % PicturesPerFrame == 0) co_await NextFrame();
    }
    co_await NextFrame();
}

// Those in the folder belong to the events of the record that was just replaced: they go with it. One that an
// interrupted run of this conversion wrote is deleted, to be written again; any other is set aside, as the
// record was, so that the game it belongs to can be had back whole.
Routine SaveManager::ConvertTmpPictures(const SaveDataFormat& old, bool& complete) {
    recordReplaced = true;
    const std::size_t count = std::min(old.tmpPicture.size(), old.tmpPictureId.size());
    std::set<Bytes> converted;
    for (std::size_t i = 0; i < count; ++i)
        converted.insert(TmpPictureFile{old.tmpPictureId[i], old.tmpPicture[i]}.Encode());

    std::vector<int> replaced;
    for (int i = 0; i < std::ssize(tmpPictures); ++i) {
        const std::string path = Define::SaveName_Binary_PicDir() + tmpPictures[i].tmp_Path;
        const std::optional<Bytes> file = SaveFiles::ReadUpTo(path, SaveFiles::MostPictureBytes);
        if ((file && converted.contains(*file)) || SetTmpPictureAside(tmpPictures[i].tmp_Path))
            replaced.push_back(i);
        else
            complete = false;
    }
    if (!replaced.empty()) complete &= Delete_Pictures(SaveType::Temp, replaced);

    for (std::size_t i = 0; i < count; ++i) {
        if (old.tmpPicture[i].empty()) continue;
        complete &= AddTmpPicture(old.tmpPictureId[i], old.tmpPicture[i]);
        if ((i + 1) % PicturesPerFrame == 0) co_await NextFrame();
    }
    co_await NextFrame();
}

Routine SaveManager::CheckSerializeDelete() {
    if (oldSave == OldSave::StillNeeded || !Exists(Define::SaveName_Binary())) co_return;

    const std::string path = Define::SaveName_Serialize();
    if (Exists(path)) {
        if (oldSave != OldSave::Converted) co_return;
        Journal::Info("[SaveManager] ◆ serialize セーブデータを削除します");
        Files::Get().Remove(path);
        SuperGameMaster::LoadingProgress += 5;
        co_await NextFrame();
    } else if (Exists(BackupOf(path))) {
        Journal::Info("[SaveManager] ◆ serialize バックアップを削除します");
        Files::Get().Remove(BackupOf(path));
        SuperGameMaster::LoadingProgress += 5;
    }
}
