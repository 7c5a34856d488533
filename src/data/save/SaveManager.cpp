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

// Imports the bytes, and answers whether they hold a later version's fields, which follow this version's
// last.
bool ImportHoldsLaterFields(SaveDataFormat& record, ByteView bytes) {
    return record.Import(bytes) < bytes.size() && record.version > Define::VERSION();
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
        // Beside a save that reads, the backup is written anew. What cannot be read at its name, such as a
        // folder, is set aside by the write; a later version's record is kept here.
        if (HoldsLaterFields(RecordPath(true))) toKeep.insert(RecordPath(true));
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
    bool later = false;
    ReadResult failure = SaveFiles::TryRead(path, SaveFiles::MostRecordBytes, [&](ByteView bytes) {
        later = ImportHoldsLaterFields(record, bytes);
        // A record that cannot be written again is damaged too: it could never be saved.
        record.Export();
        Journal::Info("[SaveManager] ◆ Binary ロードしました：{}[{}]", path, bytes.size());
    });
    // A later version's record is played as far as this one knows it, and kept as that version wrote it.
    // This version writes only the fields that it knows, under its own number.
    if (!failure && later) {
        Journal::Warning("[SaveManager] {} holds fields of version {}, and is kept", path, record.version);
        SuperGameMaster::notices.Tell(Lang::TextDB::Save_LaterVersion);
        record.version = Define::VERSION();
    }
    if ((failure && !failure->Missing()) || later) toKeep.insert(path);
    return failure;
}

bool SaveManager::HoldsLaterFields(const std::string& path) {
    SaveDataFormat record;
    bool later = false;
    SaveFiles::TryRead(path, SaveFiles::MostRecordBytes,
                       [&](ByteView bytes) { later = ImportHoldsLaterFields(record, bytes); });
    return later;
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
        lastWriteTooLong = false;
        return false;
    }

    if (!ReplaceFile(path, bytes, SaveFiles::MostRecordBytes)) return false;
    Journal::Info("[SaveManager] ◆ Binary セーブしました：{}[{}]", path, bytes.size());
    return true;
}

bool SaveManager::ReplaceFile(const std::string& path, ByteView bytes, std::size_t most) {
    lastWriteTooLong = false;
    // What would not fit is refused before anything is set aside: the last good file stays where it is.
    if (bytes.size() <= most && toKeep.contains(path)) {
        if (!SaveFiles::SetAside(path)) return false;
        toKeep.erase(path);
    }
    const DataFiles::Written written = DataFiles::Write(path, bytes, most);
    lastWriteTooLong = written == DataFiles::Written::TooLong;
    return written == DataFiles::Written::Yes;
}

// A full disk is only named when nothing else can be to blame. A refusal is asked about first: in a folder
// that may not be entered, every name seems taken.
void SaveManager::TellWriteFailed(const std::string& path) const {
    using enum Lang::TextDB;
    if (lastWriteTooLong) return SuperGameMaster::notices.Tell(Save_TooLong);
    const bool refused = Files::Get().WritingIsRefused(path.substr(0, path.rfind('/')));
    SuperGameMaster::notices.Tell(refused                        ? Save_WriteRefused
                                  : SaveFiles::NameIsTaken(path) ? Save_NameTaken
                                                                 : Save_WriteFailed);
}
