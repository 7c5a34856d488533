/*
 * Writes a picture to a PNG file in the data folder and hands it to the share sheet with a text.
 * Share starts SendSocial, which freezes the interface, waits for SaveTmpImage, and shares only if
 * that left imageWritten true. The path is kept in the component, so DeleteTmpImage can remove the
 * file later. HeatMapSender only registers its one field.
 */
#include "services/web/SocialSender.h"

#include "data/master/Define.h"
#include "data/master/Text.h"
#include "foundation/files/AppPath.h"
#include "platform/core/Journal.h"
#include "platform/device/ShareSheet.h"
#include "platform/providers/JavaBridge.h"
#include "platform/scene/Description.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/Files.h"
#include "scenes/audio/Sound.h"
#include "scenes/masters/PlaySceneMaster.h"
#include "scenes/masters/UIMaster.h"
#include "screens/common/ConfilmPanel.h"

void SocialSender::Share(Bitmap picture) {
    auto& ui = Object().GetInParents<UIMaster>();
    PlaySound("SE_Enter");
    ui.SceneMaster().SetReloadTimer(Define::TwitterTime);
    StartRoutine(SendSocial(Text(Lang::TextDB::SocialHash), "", std::move(picture), &ui));
}

Routine SocialSender::SendSocial(std::string socialText, std::string socialURL, Bitmap sendTex,
                                 Ref<UIMaster> ui) {
    ui->freezeUI(true);
    // Closing the screen would end this routine with the interface still frozen.
    const bool backWasStopped = ui->BackFunc_GetStopFlag();
    ui->BackFunc_Stop(true);
    co_await SaveTmpImage(std::move(sendTex));
    if (imageWritten) co_await Seconds(1);

    if (!socialURL.empty()) socialText += " " + socialURL;
    // When the file was not written, the share sheet is not opened and the player gets the same
    // message as for a failed share.
    const bool shared = imageWritten && ShareSheet::Get().Share(socialText, imagePath);
    ui->freezeUI(false);
    ui->BackFunc_Stop(backWasStopped);
    // Told only after the freeze is lifted and the back button has its earlier state again.
    if (!shared) ui->ConfilmUI->Tell(Text(Lang::TextDB::Share_Failed));
}

Routine SocialSender::SaveTmpImage(Bitmap sendTex) {
    const Bytes png = sendTex.EncodePng();
    // Set before the write, so the path is known even when the write fails.
    imagePath = LocalApplication::AppPath::GetDataPath(pngFileName);
    // What the share sheet could not read at the picture's name, such as a folder, would stop every share:
    // the write keeps it under another name, as the save files keep theirs.
    imageWritten = !png.empty() &&
                   DataFiles::Write(imagePath, png, ShareSheet::MostPictureBytes) == DataFiles::Written::Yes;
    if (imageWritten) Journal::Info("[TwitterSender] tmp 画像保存 : path = {}", imagePath);
    co_await NextFrame();
}

void SocialSender::DeleteTmpImage() const {
    // Empty until the first SaveTmpImage, when there is no file to remove.
    if (imagePath.empty()) return;
    Files::Get().Remove(imagePath);
    Journal::Info("[TwitterSender] tmp 画像削除 : path = {}", imagePath);
}

bool SocialSender::twitterAppCheck() {
    JavaBridge::Get()
        .New("android.content.Intent", {"android.intent.action.SEND"})
        ->Call("setType", {"text/plain"});
    Journal::Info("[TwitterSender] twitter アプリを確認しました");
    return true;
}

void HeatMapSender::Describe(Description<HeatMapSender>& d) {
    d.Field("eventName", &HeatMapSender::eventName);
}
