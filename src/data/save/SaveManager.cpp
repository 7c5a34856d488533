#include "data/save/SaveManager.h"

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/Lang.h"
#include "data/save/ByteConverter.h"
#include "platform/core/Journal.h"
#include "platform/storage/Files.h"

namespace {

std::string RecordPath(bool back) {
    return back ? SaveFiles::BackupOf(Define::SaveName_Binary()) : Define::SaveName_Binary();
}

void LogUnreadSave(const SaveFiles::ReadFailure& failure) {
    if (failure.Damaged())
        Journal::Warning(
            "[SaveManager] ◆ Binary データの読み込みに失敗しました。バックアップから復元します。{}",
            failure.text);
    else
        Journal::Warning("[SaveManager] ◆ Binary データがありません。バックアップを探します。{}。{}",
                         failure.Label(), failure.text);
}

}  // namespace

std::optional<SaveDataFormat> SaveManager::LoadData() {
    if (unwrittenRecord) return Upgraded(*std::exchange(unwrittenRecord, std::nullopt));

    return Load_Binary();
}

std::optional<SaveDataFormat> SaveManager::Load_Binary(bool isBackup) {
    Journal::Info("** Load_Binary");
    SaveDataFormat record;
    const ReadResult failure = ReadRecord(RecordPath(isBackup), record);
    if (!failure) {
        // Beside a save that reads, the backup is not read, and is written anew. What cannot be read at its
        // name, such as a folder, is kept all the same, and no longer stands in the way of every start.
        if (SaveFiles::IsUnreadable(RecordPath(true))) toKeep.insert(RecordPath(true));
        Save_Binary_BackUp(record);
        recordReplaced |= isBackup;
        return Upgraded(std::move(record));
    }

    if (!isBackup) {
        LogUnreadSave(*failure);
        return Load_Binary_BackUp();
    }
    if (failure->Missing() && !Files::Get().Exists(RecordPath(false))) {
        Journal::Warning("[SaveManager] ◆ データが存在しないため、Binary データを新規作成しました {}：{}",
                         failure->Label(), failure->text);
        return NewGame();
    }
    Journal::Error("[SaveManager] ◆ Binary バックアップからの読み込みに失敗しました：{}", failure->text);
    return std::nullopt;
}

SaveManager::ReadResult SaveManager::ReadRecord(const std::string& path, SaveDataFormat& record) {
    record.initialize();
    ReadResult failure = SaveFiles::TryRead(path, SaveFiles::MostRecordBytes, [&](ByteView bytes) {
        record.Import(bytes);
        // A record that cannot be written again is damaged too: it could never be saved.
        record.Export();
        Journal::Info("[SaveManager] ◆ Binary ロードしました：{}[{}]", path, bytes.size());
    });
    if (failure && !failure->Missing()) toKeep.insert(path);
    return failure;
}

SaveDataFormat SaveManager::NewGame() {
    SaveDataFormat record;
    record.initialize();
    recordReplaced = true;
    // The backup goes first: beside a readable save it would be overwritten at the next start.
    if (toKeep.contains(RecordPath(true))) SaveFiles::SetAside(RecordPath(true));
    Save_Binary(record);
    Save_Binary_BackUp(record);
    return Upgraded(std::move(record));
}

SaveDataFormat SaveManager::Upgraded(SaveDataFormat record) {
    load_Binary_Version = record.version;
    record.versionFix();
    record.DataDiffCheck();
    return record;
}

bool SaveManager::SaveData(const SaveDataFormat& sData) {
    return Save_Binary(sData, false);
}

bool SaveManager::Save_Binary(const SaveDataFormat& sData, bool back) {
    const std::string path = RecordPath(back);
    const bool saved = WriteRecord(path, sData);
    if (!saved) {
        Journal::Error("[SaveManager] {} could not be written", path);
        if (!lastSaveFailed) TellWriteFailed(path);
    }
    if (!back) lastSaveFailed = !saved;
    return saved;
}

bool SaveManager::WriteRecord(const std::string& path, const SaveDataFormat& record) {
    Bytes bytes;
    try {
        bytes = record.Export();
    } catch (const FormatError& error) {
        Journal::Error("[SaveManager] {}", error.what());
        return false;
    }

    if (!ReplaceFile(path, bytes)) return false;
    Journal::Info("[SaveManager] ◆ Binary セーブしました：{}[{}]", path, bytes.size());
    return true;
}

bool SaveManager::ReplaceFile(const std::string& path, ByteView bytes) {
    if (toKeep.contains(path) && !SaveFiles::SetAside(path)) return false;
    toKeep.erase(path);
    return Files::Get().Replace(path, bytes);
}

// A full disk is only named when nothing else can be to blame. A refusal is asked about first: in a folder
// that may not be entered, every name seems taken.
void SaveManager::TellWriteFailed(const std::string& path) {
    using enum Lang::TextDB;
    const bool refused = Files::Get().WritingIsRefused(path.substr(0, path.rfind('/')));
    SuperGameMaster::notices.Tell(refused                        ? Save_WriteRefused
                                  : SaveFiles::NameIsTaken(path) ? Save_NameTaken
                                                                 : Save_WriteFailed);
}
