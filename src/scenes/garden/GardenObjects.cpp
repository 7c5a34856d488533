/*
 * Drives the garden's simple props, whose pictures and colliders are bound by name in Describe.
 * The backdrop picks one season event for all its decorations and hands it down to their
 * SetSprite. The mailbox and the door are linked: showing or hiding the new-mail icon makes the
 * parent ObjectMaster_MainOut work out again which of the door's colliders take taps.
 */
#include "scenes/garden/GardenObjects.h"

#include "data/SuperGameMaster.h"
#include "platform/core/Journal.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Description.h"
#include "scenes/garden/ObjectMaster_MainOut.h"
#include "scenes/tutorial/TutorialController.h"
#include "screens/mail/MailScrollView.h"
#include "services/consent/TrackingConfigView.h"
#include "travel/LocalEventManager.h"

void SeasonObject::Describe(Description<SeasonObject>& d) {
    d.Field("none", &SeasonObject::none);
    d.Field("snow", &SeasonObject::snow);
}

void SeasonObject::SetSprite(Remote::Evt evt) {
    Sprite& shown = Object().Get<SpriteRenderer>().sprite;
    switch (evt) {
        case Remote::Evt::SNOW: shown = snow; break;
        case Remote::Evt::SUMMER:
        case Remote::Evt::NONE: shown = none; break;
        // An event without a picture here is only logged, and the decoration keeps the sprite it
        // had.
        default: Journal::Info("[SeasonObject] イベント取得に失敗：{}", evt);
    }
}

void BackGround_MainOut::Describe(Description<BackGround_MainOut>& d) {
    d.Field("back", &BackGround_MainOut::back);
    d.Field("seasonObj", &BackGround_MainOut::seasonObj);
}

void BackGround_MainOut::SetBackGround() {
    back->sprite = SuperGameMaster::backImage_MainOut;
    // Until BGM_EvtOK agrees, the decorations are dressed as for NONE, whatever event is stored.
    const Remote::Evt season =
        SuperGameMaster::tutorial->BGM_EvtOK() ? SuperGameMaster::remortMgr->evt : Remote::Evt::NONE;
    for (SeasonObject* decoration : seasonObj) decoration->SetSprite(season);
}

void Post::Describe(Description<Post>& d) {
    d.Field("MailUI", &Post::MailUI);
    d.Field("NewIcon", &Post::NewIcon);
    d.Operation("OpenMailUI", &Post::OpenMailUI);
}

void Post::OnStart() {
    TrackingConfigView::Init();
}

void Post::OpenMailUI() {
    MailUI->Enable();
    TrackingConfigView::Enable();
}

void Post::DispNew(bool dispFlag) {
    NewIcon->SetActive(dispFlag);
    // The door reads the icon's state through ShowsNew, so the icon has to change first.
    Object().GetInParents<ObjectMaster_MainOut>().RefreshDoor();
}

void DoorObject::Describe(Description<DoorObject>& d) {
    d.Field("defaultCol", &DoorObject::defaultCol);
    d.Field("noFriendCol", &DoorObject::noFriendCol);
    d.Field("noMailCol", &DoorObject::noMailCol);
}

void DoorObject::SetCollider(bool noFriend, bool noMail) {
    defaultCol->SetEnabled(true);
    noFriendCol->SetEnabled(noFriend);
    noMailCol->SetEnabled(noMail);
}

void DoorObject::UnsetCollider() {
    // SetCollider always switches defaultCol on, so it has to be switched off afterwards.
    SetCollider(false, false);
    defaultCol->SetEnabled(false);
}
