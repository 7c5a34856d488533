// The mails that ask before they give, leaflets and promotions, and the downloaded notice. Such a mail leaves
// the record with the answer, and the list with the last of its messages.
#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "data/master/Text.h"
#include "foundation/util/AspectRatio.h"
#include "platform/assets/Assets.h"
#include "platform/device/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/audio/Sound.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/mail/MailScrollView.h"
#include "services/RemoteConfigManager.h"
#include "travel/Mailbox.h"

using Lang::TextDB;

namespace {

constexpr Vec2 LargestPicture{580, 760};

// At its own size, unless that would not fit on the screen.
void ShowPicture(Image& image, const Sprite& picture) {
    const Vec2 size = picture.NativeSize();
    image.sprite = picture;
    image.Object().Ui().SetExtent(LocalApplication::Util::CalcInscribedSize(size, size, LargestPicture));
}

}  // namespace

// The answer may come long after this call, so both callbacks keep mailId by value and not the
// leaflet reference. A sender whose id is not in CharaDB is named by the text
// MailScrollView_Someone, and the leaflet can still be answered.
void MailScrollView::ShowInterStitial(const MailEventFormat& leaflet) {
    const CharacterDataFormat* sender = SuperGameMaster::sDataBase->CharaDB.Find(leaflet.senderCharaId);
    const int mailId = leaflet.mailId;
    Dialog().Ask(
        Text(TextDB::MailScrollView_Leaflet_Ask__1,
             sender ? sender->name : Text(TextDB::MailScrollView_Someone)),
        [this, mailId] { AcceptLeaflet(mailId); }, [this, mailId] { Discard(mailId); });
}

// Builds the chain of messages from its end. When Mailbox::AcceptLeaflet returns true the player
// sees tickets, then coupons, and then the mail is discarded; when it returns false the discard
// follows the tickets directly.
void MailScrollView::AcceptLeaflet(int mailId) {
    Action afterTickets = [this, mailId] { Discard(mailId); };
    if (Mailbox::AcceptLeaflet(mailId)) {
        // The init-capture copies the old action before the assignment replaces it. Captured by
        // reference, the lambda would hand itself on as the next step and the mail would never be
        // discarded.
        afterTickets = [this, last = afterTickets] {
            Dialog().Present(couponContents, Text(TextDB::MailScrollView_Leaflet_Coupons), last);
        };
    }
    Dialog().Present(ticketContents, Text(TextDB::MailScrollView_Leaflet_Tickets), afterTickets);
}

void MailScrollView::OfferPromotion(const MailEventFormat& mail) {
    // Takes a copy of the whole mail, since the callbacks run after this method has returned and
    // still need its message once the mail has been discarded.
    const auto accept = [this, mail] {
        Mailbox::AcceptPromotion(mail);
        Dialog().Present(couponContents, Text(TextDB::AddConfirm_Coupon), [this, mail] {
            Discard(mail.mailId);
            ShowPromotionAds(mail.message);
        });
    };
    Dialog().Ask(Text(TextDB::MailScrollView_PushMailEvt_Promotion_Msg), accept,
                 [this, mailId = mail.mailId] { Discard(mailId); });
}

// The path is the promotion mail's message text. If no sprite is found the window stays shut and
// the back action is left as it was.
void MailScrollView::ShowPromotionAds(const std::string& path) {
    const Sprite picture = Assets::Get().FindSprite(path);
    if (!picture) return;
    ShowPicture(*PromoImage, picture);
    PromoWindow->SetActive(true);
    BackFunc_PromoAds();
}

void MailScrollView::ClosePromotionAds() {
    PromoImage->sprite = {};
    PromoWindow->SetActive(false);
    PlaySound("SE_Cancel");
    BackFunc();
}

void MailScrollView::BackFunc_PromoAds() {
    UI().BackFunc_Replace([this] { ClosePromotionAds(); });
}

// Passes no action for a refusal, so lastAdTextureURL changes only when the player agrees to read.
void MailScrollView::OnClickAdFlog() {
    Dialog().Ask("なにかお知らせがあるようです\n読んでみますか？", [this] { OnClick_Yes(); });
}

void MailScrollView::OnClick_Yes() {
    const RemoteConfigManager& notice = *SuperGameMaster::remoteConfig;
    ShowPicture(*RemoteAdImage, notice.noticeTexture);
    ShowNotice(true);
    SuperGameMaster::saveData->lastAdTextureURL = notice.noticePicture;
    SuperGameMaster::SaveData();
}

// With an empty noticeURL a tap on the picture just closes the notice.
void MailScrollView::OnClickAdPanel() {
    const std::string& link = SuperGameMaster::remoteConfig->noticeURL;
    if (!link.empty()) Application::Get().OpenLink(link);
    OnClickremoteAdBlockPanel();
}

void MailScrollView::OnClickremoteAdBlockPanel() {
    ShowNotice(false);
}

void MailScrollView::ShowNotice(bool show) {
    blockPanel2->SetActive(show);
    RemoteAdImage->SetActive(show);
}
