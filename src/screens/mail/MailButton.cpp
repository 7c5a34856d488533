/*
 * Fills one entry of the mailbox with what MailScrollView passes in and reports taps back to it.
 * The reward's picture and number are moved relative to where they stand, so the moves add up and
 * a second call on the same entry would shift them again. A tap passes the mail's id and kind to
 * PushMailEvt, which decides what follows.
 */
#include "screens/mail/MailButton.h"

#include "foundation/behaviours/NumObjCreater.h"
#include "platform/scene/Description.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/audio/Sound.h"
#include "screens/common/LangImageModule.h"
#include "screens/mail/MailScrollView.h"

namespace {

// The room that a missing sender leaves for a reward with an amount, and for one without.
constexpr float SenderRoom = 70, SenderRoomAlone = 60;
constexpr float HalfDigit = 12;

void MoveLeft(const Component& part, float units) {
    part.Object().Ui().anchoredPosition.x -= units;
}

void ShowAtOwnSize(Image& image, const Sprite& sprite) {
    image.SetActive(static_cast<bool>(sprite));
    image.sprite = sprite;
    // The size is taken from the sprite, so the sprite has to be assigned before.
    image.SetNativeSize();
}

}  // namespace

void MailButton::Describe(Description<MailButton>& d) {
    d.Field("MailTitleText", &MailButton::MailTitleText);
    d.Field("MailSenderImage", &MailButton::MailSenderImage);
    d.Field("MailItemImage", &MailButton::MailItemImage);
    d.Field("MailCloverImage", &MailButton::MailCloverImage);
    d.Field("CloverNumBase", &MailButton::CloverNumBase);
    d.Field("AcceptButton", &MailButton::AcceptButton);
    d.Operation("OnClick", &MailButton::OnClick);
    d.Operation("OnPushButton", &MailButton::OnPushButton);
}

void MailButton::OnClick() {
    // This may delete the entry, as it does for a gift, so no member is used afterwards.
    mailScrollView->PushMailEvt(mailId, mailEvtId);
    PlaySound("SE_Enter");
}

void MailButton::SetMailEvtId(Mail::EvtId kind) {
    mailEvtId = kind;
    LangImageModule::SetSpritesIn(Object());
}

void MailButton::CngTitleName(const std::string& text) {
    MailTitleText->text = text;
}

void MailButton::CngbuttonString(const std::string& text) {
    AcceptButton->GetOrAdd<Label>().text = text;
}

void MailButton::CngSenderImage(const Sprite& sprite) {
    ShowAtOwnSize(*MailSenderImage, sprite);
}

void MailButton::CngItemImage(const Sprite& sprite) {
    MailItemImage->SetActive(static_cast<bool>(sprite));
    MailItemImage->sprite = sprite;
}

void MailButton::SetImageAndNum(int val, const Sprite& sprite) {
    MailCloverImage->SetActive(val > 0);
    CloverNumBase->SetActive(val > 0);
    // An amount of zero or less hides picture and number and moves nothing.
    if (val <= 0) return;

    if (!MailSenderImage->Object().ActiveSelf()) {
        MoveLeft(*MailCloverImage, SenderRoom);
        MoveLeft(*CloverNumBase, SenderRoom);
    }
    // Shorter numbers shift by half a digit for each digit short of three: 7 moves 24 units, 42
    // moves 12 and 100 stays. Without a sender, 7 moves 70 + 24 = 94 in total.
    if (val < 100) MoveLeft(*CloverNumBase, val < 10 ? 2 * HalfDigit : HalfDigit);
    ShowAtOwnSize(*MailCloverImage, sprite);
    CloverNumBase->createNumObj(val, true);
}

void MailButton::SetImage(const Sprite& sprite) {
    // There is no amount here, so only the picture moves, and by 60 instead of 70.
    CloverNumBase->SetActive(false);
    if (!MailSenderImage->Object().ActiveSelf()) MoveLeft(*MailCloverImage, SenderRoomAlone);
    ShowAtOwnSize(*MailCloverImage, sprite);
}
