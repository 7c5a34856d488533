/*
 * Wipes the game in a fixed order: the files first, then the pictures in memory, then the record,
 * which is dropped and loaded anew. The button puts a question in front of this, and follows a yes
 * with the reload that the wipe itself leaves to its caller.
 */
#include "debug/menu/Wipe.h"

#include <filesystem>

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/save/SaveManager.h"
#include "foundation/files/FileUtil.h"
#include "pictures/PictureCreator.h"
#include "platform/core/Journal.h"
#include "platform/scene/Description.h"
#include "scenes/audio/AudioManager.h"
#include "screens/common/ConfilmPanel.h"

namespace {

// A deletion that fails is logged, and leaves the others to be tried; a missing file is no failure.
void TryToDelete(bool (*deletion)(const std::string&), const std::string& path) {
    // Catches file system errors and nothing else; any other exception ends the wipe.
    try {
        deletion(path);
    } catch (const std::filesystem::filesystem_error& error) {
        Journal::Error("[Wipe] {}", error.what());
    }
}

void DeleteFiles() {
    using namespace LocalApplication;
    TryToDelete(FileUtil::DeleteFile, Define::SaveName_Binary());
    TryToDelete(FileUtil::DeleteFile, SaveFiles::BackupOf(Define::SaveName_Binary()));
    TryToDelete(FileUtil::DeleteAll, Define::SaveName_Binary_PicDir());
}

// A reload reads the pictures again only when it finds them unread.
void ForgetPictures() {
    SaveManager& saves = *SuperGameMaster::saveMgr;
    // The ids come from the save manager itself, so the textures have to go before it forgets its
    // pictures.
    for (const int eventId : saves.tmpPictureId())
        SuperGameMaster::picture->DeleteTempTexture_forActId(eventId);
    SuperGameMaster::picture->ChangePictureData(-1, {});
    saves.ForgetPictures();
}

}  // namespace

void WipeGameData() {
    DeleteFiles();
    ForgetPictures();
    SuperGameMaster::audioMgr->StopBGM();
    SuperGameMaster::saveData.reset();
    // Comes after DeleteFiles, or the old save would be read back into the record.
    SuperGameMaster::LoadData();
    SuperGameMaster::CancelLocalNotification(Define::LOCAL_NOTIFICATION_UNIQUE_ID);
}

void TrialResetButton::Describe(Description<TrialResetButton>& d) {
    d.Operation("PushReset", &TrialResetButton::PushReset);
}

void TrialResetButton::PushReset() {
    // Stays up until the question is answered, so both answers have to lift it.
    UI().Veil();
    const auto yes = [this] {
        UI().Unveil();
        ResetData();
    };
    Dialog().Ask("ゲームデータを初期化しますか？", yes, [this] { UI().Unveil(); });
}

void TrialResetButton::ResetData() {
    WipeGameData();
    SuperGameMaster::setNextScene(Scenes::_Reload);
}
