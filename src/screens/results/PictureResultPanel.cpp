/*
 * Presents one postcard and carries out what the player chooses for it. Keeping it stores the
 * picture and then has the Controller remove the page together with its event; with a full album
 * the event is handed over to the album scene instead. Controller has to be set before any button
 * is pushed, since closing, the dialogs and the flick control go through it.
 */
#include "screens/results/PictureResultPanel.h"

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/Text.h"
#include "foundation/behaviours/FlickCheaker.h"
#include "pictures/KeepPostcard.h"
#include "pictures/PictureCreator.h"
#include "platform/scene/Description.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/common/LangImageModule.h"
#include "screens/results/ResultPanel.h"
#include "services/web/SocialSender.h"

using Lang::TextDB;

void PictureResultPanel::Describe(Description<PictureResultPanel>& d) {
    d.Field("PictureImage", &PictureResultPanel::PictureImage);
    d.Field("DateText", &PictureResultPanel::DateText);
    d.Field("SocialBtn", &PictureResultPanel::SocialBtn);
    d.Operation("PushClose", &PictureResultPanel::PushClose);
    d.Operation("PushSave", &PictureResultPanel::PushSave);
    d.Operation("PushSocial", &PictureResultPanel::PushSocial);
}

void PictureResultPanel::CreateResult(int _evtId, DateTime _dateTime, const Sprite& _socialImg) {
    LangImageModule::SetSpritesIn(Object());
    evtId = _evtId;
    evtDate = _dateTime;
    SocialBtn->sprite = _socialImg;
    // The same picture is held in tex, from which it is later saved or shared.
    PictureImage->sprite = tex = SuperGameMaster::GetTmpPicture(evtId);
    if (Define::SHOW_PICTURE_DATE) DateText->text = evtDate.Format();
}

void PictureResultPanel::PushClose() {
    Controller->CheckExit_PictureResult();
}

void PictureResultPanel::PushSave() {
    // Room for one more is needed: at a limit of 30, a count of 29 still saves and 30 leads to the
    // offer.
    if (SuperGameMaster::GetPictureListCount(true) < SuperGameMaster::Get_AlbumMax())
        Keep();
    else
        OfferAlbum();
}

void PictureResultPanel::Keep() {
    // On failure the page and its event remain, so the player can try again.
    if (!KeepPostcard(UI(), evtId, tex, evtDate)) {
        Dialog().Tell(Text(TextDB::PictureResultPanel_PushSave_Failed), Flicks().StopUntil());
        return;
    }
    // The page is removed in the callback given to the dialog, not here, because removing the last
    // page closes the whole result.
    Dialog().Tell(Text(TextDB::PictureResultPanel_PushSave_SaveOK),
                  Flicks().StopUntil([this] { Controller->DeletePictureResultPanel(evtId); }));
}

void PictureResultPanel::OfferAlbum() {
    Dialog().Ask(
        Text(TextDB::PictureResultPanel_PushSave_FullPicture),
        [this] {
            // The album scene learns from this which postcard is waiting, so it is set before the
            // scene changes.
            SuperGameMaster::picture->ChangePictureData(evtId, evtDate);
            // The Yes button has sounded already. Frozen, so that no tap during the fade can throw away the
            // postcard that the album is about to take in.
            UI().changeScene(Scenes::Album);
            UI().freezeAll(true);
        },
        Flicks().StopUntil());
}

void PictureResultPanel::PushSocial() {
    Object().Get<SocialSender>().Share(*tex.texture->Pixels());
}

FlickCheaker& PictureResultPanel::Flicks() const {
    return *Controller->S_FlickChecker;
}
