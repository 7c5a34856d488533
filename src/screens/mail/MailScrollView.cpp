// The list and its grants. Leaflets, promotions and the notice are in MailScrollViewOffers.cpp.
#include "screens/mail/MailScrollView.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "data/master/Text.h"
#include "platform/device/Clock.h"
#include "platform/device/Dice.h"
#include "platform/scene/Description.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "scenes/garden/GardenObjects.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/common/Counters.h"
#include "screens/mail/MailButton.h"
#include "screens/mail/MailWindow.h"
#include "services/RemoteConfigManager.h"
#include "services/ads/AdMobManager.h"
#include "services/consent/TrackingConfigView.h"
#include "travel/Mailbox.h"

namespace {

constexpr Color OpenedTint = Color::Grey(0.8f), UnusableTint = Color::Grey(0.5f);

// This is the record's own list, not a copy. An index or reference into it no longer holds once a
// mail is removed, which is why mails are otherwise passed by id.
std::vector<MailEventFormat>& Mails() {
    return SuperGameMaster::saveData->MailList;
}

template <class Row>
Sprite PictureOf(const Row* row) {
    // A missing row becomes an empty sprite, which the entry hides. A mail whose sender is not in
    // the table therefore appears without one.
    return row ? row->img : Sprite();
}

// Coupons and the four-leaf clover are shown as rewards instead.
Sprite ItemPicture(int itemId) {
    const ScriptableDataBase& tables = *SuperGameMaster::sDataBase;
    // A negative id has no picture and is not looked up.
    if (itemId < 0 || itemId == Define::FourLeafCloverID) return {};
    // Collectibles live in a table of their own with its own ids, so the item id is converted
    // before the search.
    if (!Define::IsCollectible(itemId)) return PictureOf(tables.ItemDB.Find(itemId));
    return PictureOf(tables.CollectDB.Find(Define::CollectionIdOf(itemId)));
}

}  // namespace

void MailScrollView::Describe(Description<MailScrollView>& d) {
    d.Field("_CloverPanel", &MailScrollView::_CloverPanel);
    d.Field("_SubMenuPanel", &MailScrollView::_SubMenuPanel);
    d.Field("_MovePanel", &MailScrollView::_MovePanel);
    d.Field("PostObj", &MailScrollView::PostObj);
    d.Field("entryPref", &MailScrollView::entryPref);
    d.Field("list", &MailScrollView::list);
    d.Field("contentsList", &MailScrollView::contentsList);
    d.Field("AllAcceptBtn", &MailScrollView::AllAcceptBtn);
    d.Field("NonMailText", &MailScrollView::NonMailText);
    d.Field("debugText", &MailScrollView::debugText);
    d.Field("mailWindow", &MailScrollView::mailWindow);
    d.Field("blockPanel", &MailScrollView::blockPanel);
    d.Field("cloverImg", &MailScrollView::cloverImg);
    d.Field("ticketImg", &MailScrollView::ticketImg);
    d.Field("fourCloverImg", &MailScrollView::fourCloverImg);
    d.Field("leafletImg", &MailScrollView::leafletImg);
    d.Field("couponImg", &MailScrollView::couponImg);
    d.Field("ticketContents", &MailScrollView::ticketContents);
    d.Field("couponContents", &MailScrollView::couponContents);
    d.Field("PromoWindow", &MailScrollView::PromoWindow);
    d.Field("PromoImage", &MailScrollView::PromoImage);
    d.Field("AdFlog", &MailScrollView::AdFlog);
    d.Field("blockPanel2", &MailScrollView::blockPanel2);
    d.Field("RemoteAdImage", &MailScrollView::RemoteAdImage);
    d.Operation("Disable", &MailScrollView::Disable);
    d.Operation("PushAcceptAll", &MailScrollView::PushAcceptAll);
    d.Operation("NewMailEvent", &MailScrollView::NewMailEvent);
    d.Operation("ClosePromotionAds", &MailScrollView::ClosePromotionAds);
    d.Operation("OnClickAdFlog", &MailScrollView::OnClickAdFlog);
    d.Operation("OnClickAdPanel", &MailScrollView::OnClickAdPanel);
    d.Operation("OnClickremoteAdBlockPanel", &MailScrollView::OnClickremoteAdBlockPanel);
}

// The notice's icon waits in the mailbox from the scene's start until the mailbox first closes, and only
// when there is a notice to read.
void MailScrollView::OnCreate() {
    if (!SuperGameMaster::remoteConfig->noticeTexture) AdFlog->SetActive(false);
}

void MailScrollView::Enable() {
    OpenOverScene("SE_Popup");
    CreateButtons();
    CheckNewMail();
    ShowGardenControls(false);
    debugText->SetActive(!Define::STOP_DEBUGLOG);
    BackFunc();
    CheckNoMail();
}

void MailScrollView::Disable() {
    AdFlog->SetActive(false);
    ShowNotice(false);
    DeleteMailButtonAll();
    // Mails may have been opened since the mailbox was shown, so the garden's sign is brought up
    // to date before the controls return.
    CheckNewMail();
    ShowGardenControls(true);
    // Gifts may have added clovers while the panel was hidden, so its counter is redrawn.
    _CloverPanel->FindInChildren<CloverPanel>()->Redraw();
    TrackingConfigView::Disable();
    CloseOverScene();
}

void MailScrollView::ShowGardenControls(bool show) {
    for (const auto& control : {_SubMenuPanel, _CloverPanel, _MovePanel}) control->SetActive(show);
}

// Appends one entry per mail in the record's order and clears nothing. Callers start from an empty
// list: Disable removes the entries on closing, and NewMailEvent removes them before it rebuilds.
void MailScrollView::CreateButtons() {
    for (const MailEventFormat& mail : Mails()) {
        auto& entry = entryPref.Instantiate<MailButton>(contentsList);
        // A tap goes through this reference, so it has to be set on each new entry.
        entry.mailScrollView = this;
        FillEntry(entry, mail);
    }
}

void MailScrollView::FillEntry(MailButton& entry, const MailEventFormat& mail) const {
    entry.setId(mail.mailId);
    entry.CngTitleName(mail.title);
    entry.CngSenderImage(PictureOf(SuperGameMaster::sDataBase->CharaDB.Find(mail.senderCharaId)));
    // Has to follow CngSenderImage, because the reward's position depends on whether the sender's
    // picture is active.
    ShowReward(entry, mail);
    entry.SetMailEvtId(mail.mailEvt);
    entry.CngItemImage(ItemPicture(mail.itemId));
    // Opened mails stay in the list and are dimmed, for example a letter that has been read.
    if (mail.opened) entry.Object().Get<Image>().color = OpenedTint;
}

void MailScrollView::ShowReward(MailButton& entry, const MailEventFormat& mail) const {
    switch (mail.mailEvt) {
        case Mail::EvtId::Gift:
        case Mail::EvtId::Management:
            // The first match wins, since an entry has room for one reward: a mail with 50 clovers
            // and 1 ticket shows the 50 clovers. Other items match no branch and appear through
            // CngItemImage instead.
            if (mail.CloverPoint > 0)
                entry.SetImageAndNum(mail.CloverPoint, cloverImg);
            else if (mail.ticket > 0)
                entry.SetImageAndNum(mail.ticket, ticketImg);
            else if (mail.itemId == Define::CouponID)
                entry.SetImageAndNum(mail.itemStock, couponImg);
            else if (mail.itemId == Define::FourLeafCloverID)
                entry.SetImageAndNum(mail.itemStock, fourCloverImg);
            break;
        case Mail::EvtId::Leaflet: entry.SetImage(leafletImg); break;
        case Mail::EvtId::Promotion: entry.SetImageAndNum(mail.itemStock, couponImg); break;
        default: break;
    }
}

bool MailScrollView::CheckNewMail() {
    // For an empty list all_of is true, so an empty mailbox counts as having nothing unopened: the
    // sign is off and the accept-all button is greyed and cannot be pressed.
    const bool unopened = !std::ranges::all_of(Mails(), &MailEventFormat::opened);
    PostObj->DispNew(unopened);
    AllAcceptBtn->interactable = unopened;
    AllAcceptBtn->Object().Get<Image>().color = unopened ? Color::White() : UnusableTint;
    return unopened;
}

void MailScrollView::CheckNoMail() {
    NonMailText->text = Text(Lang::TextDB::MailScrollView_NoMail);
    NonMailText->SetActive(Mails().empty());
}

// Handles a tap on an entry according to the mail's kind. The entry knows only the id, so the
// place in the record is looked up at the time of the tap.
void MailScrollView::PushMailEvt(int mailId, Mail::EvtId mailEvtId) {
    const int index = Mailbox::IndexOf(mailId);
    // The mail is no longer in the record, as after a second tap on a gift that was just taken, so
    // nothing is granted.
    if (index < 0) return;
    switch (mailEvtId) {
        case Mail::EvtId::Gift:
        case Mail::EvtId::Management:
            // The grant reads the mail at its index and so has to come before Discard removes it.
            // Discard goes by id and does not depend on that index.
            GetItem(index);
            Discard(mailId);
            break;
        case Mail::EvtId::Leaflet: ShowInterStitial(Mails()[index]); break;
        case Mail::EvtId::Promotion: OfferPromotion(Mails()[index]); break;
        default: OpenMailEvt(mailId); break;
    }
}

void MailScrollView::PushAcceptAll() {
    // Clears the entries on screen; the mails themselves are dealt with by Mailbox::AcceptAll in
    // the next step.
    DeleteMailButtonAll();
    Mailbox::AcceptAll();
    UI().OnSave();
    Dialog().Tell("すべてのゆうびんを受け取りました");
    // Reads the record after the grants, so the sign and the button reflect what is still
    // unopened.
    CheckNewMail();
}

void MailScrollView::NewMailEvent() {
    const ScriptableDataBase& tables = *SuperGameMaster::sDataBase;
    // This is a copy, so posting it leaves the table's row unchanged.
    MailEventFormat mail = tables.get_MailEvtDB(Dice::Get().Range(0, tables.count_MailEvtDB()));
    SuperGameMaster::CreateMailEvt(mail);
    PostObj->DispNew(true);

    // The button is on the open mailbox, whose list would be out of date.
    DeleteMailButtonAll();
    // Rebuilds from the record, which by now includes the new mail. The two checks that follow
    // update the accept-all button and remove the notice of an empty mailbox.
    CreateButtons();
    CheckNewMail();
    CheckNoMail();
}

void MailScrollView::GetItem(int index) {
    Mailbox::Open(index);
}

void MailScrollView::Discard(int mailId) {
    // The record comes first because CheckNoMail looks at it, not at the entries: when the last
    // mail goes, the list is already empty and the notice appears.
    Mailbox::Remove(mailId);
    DeleteMailButton(mailId);
    CheckNoMail();
}

void MailScrollView::OpenMailEvt(int mailId) {
    // The panel and the resting list keep taps and scrolling away from the mailbox behind the
    // window. CloseMailEvt undoes both, so each opening needs its closing.
    blockPanel->SetActive(true);
    list->interactable = false;
    mailWindow->OpenWindow(mailId);
}

void MailScrollView::CloseMailEvt() {
    blockPanel->SetActive(false);
    list->interactable = true;
    // Makes the back action close the mailbox again, now that the window is gone.
    BackFunc();
}

void MailScrollView::DeleteMailButton(int mailId) {
    // Stops at the first entry with this id, and does nothing when there is none.
    for (MailButton* entry : contentsList->FindAllInChildren<MailButton>())
        if (entry->mailId == mailId) return entry->DeleteButton();
}

void MailScrollView::DeleteMailButtonAll() {
    // Removes the entries only; the record keeps its mails.
    contentsList->DestroyChildren();
}

void MailScrollView::BackFunc() {
    UI().BackFunc_Replace([this] { Disable(); });
}

void MailScrollView::OnUpdate() {
    // The same flag hides debugText in Enable, so the text is not composed when nobody can see it.
    if (Define::STOP_DEBUGLOG) return;
    const AdMobManager& ads = *SuperGameMaster::admobMgr;
    const DateTime requested = ads.loadingDate_Interstitial;
    // A default DateTime stands for no request so far. Otherwise the age is shown in whole
    // seconds: 12.4 becomes "12 s".
    const std::string age = requested == DateTime()
                                ? "never asked"
                                : fmt::format("{:.0f} s", Clock::Get().Now().SecondsSince(requested));
    debugText->text =
        fmt::format("loading {} / ready {} / reload {} ({}) / {} / {}", ads.nowLoad_Interstitial,
                    ads.Show_OK_Interstitial(), ads.ReloadOK_Interstitial(), ads.reloadCnt_Interstitial, age,
                    ads.errMsg_Interstitial);
}
