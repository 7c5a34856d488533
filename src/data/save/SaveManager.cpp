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

}  // namespace

std::optional<SaveDataFormat> SaveManager::LoadData() {
    if (unwrittenRecord) return Upgraded(*std::exchange(unwrittenRecord, std::nullopt));

    SaveDataFormat record;
    const ReadResult failure = Load_Binary(false, record);
    if (!failure) return Upgraded(std::move(record));
    if (failure->Damaged())
        Journal::Warning(
            "[SaveManager] ◆ Binary データの読み込みに失敗しました。バックアップから復元します。{}",
            failure->text);
    else
        Journal::Warning("[SaveManager] ◆ Binary データがありません。バックアップを探します。{}。{}",
                         failure->Label(), failure->text);

    const ReadResult backupFailure = Load_Binary(true, record);
    if (!backupFailure) return Upgraded(std::move(record));
    if (failure->Missing() && backupFailure->Missing()) {
        Journal::Warning("[SaveManager] ◆ データが存在しないため、Binary データを新規作成しました {}：{}",
                         backupFailure->Label(), backupFailure->text);
        return NewGame();
    }
    Journal::Error("[SaveManager] ◆ Binary バックアップからの読み込みに失敗しました：{}",
                   backupFailure->text);
    return std::nullopt;
}

SaveManager::ReadResult SaveManager::Load_Binary(bool isBackup, SaveDataFormat& record) {
    Journal::Info("** Load_Binary");
    const std::string path = RecordPath(isBackup);
    record.initialize();
    ReadResult failure = SaveFiles::TryRead(path, [&](ByteView bytes) {
        record.Import(bytes);
        // A record that cannot be written again is damaged too: it could never be saved.
        record.Export();
        Journal::Info("[SaveManager] ◆ Binary ロードしました：{}[{}]", path, bytes.size());
    });

    if (!failure)
        Save_Binary(record, true);
    else if (!failure->Missing())
        toKeep.insert(path);
    return failure;
}

SaveDataFormat SaveManager::NewGame() {
    SaveDataFormat record;
    record.initialize();
    Save_Binary(record, false);
    Save_Binary(record, true);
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
        if (!lastSaveFailed) SuperGameMaster::notices.Tell(Lang::TextDB::Save_WriteFailed);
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

    if (toKeep.contains(path) && !SaveFiles::SetAside(path)) return false;
    toKeep.erase(path);
    if (!Files::Get().Replace(path, bytes)) return false;
    Journal::Info("[SaveManager] ◆ Binary セーブしました：{}[{}]", path, bytes.size());
    return true;
}
