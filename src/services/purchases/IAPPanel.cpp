/*
 * Runs a purchase from the press to its outcome, and the support panels that open over the shop. A
 * press makes the shop busy, saves, and hands the product to the store; the outcome arrives later
 * through the listener's events and either pays by way of CloverPacks::Deliver or ends without
 * clover. The garden's own listener is switched off while the shop is open, because only one of
 * the two may deliver an order. Each panel that comes forward puts its own way of closing on the
 * back key, and the shop takes the key back afterwards.
 */
#include "services/purchases/IAPPanel.h"

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/Text.h"
#include "foundation/util/NetworkUtil.h"
#include "platform/core/Journal.h"
#include "platform/device/Application.h"
#include "platform/net/Http.h"
#include "platform/scene/Description.h"
#include "platform/ui/Label.h"
#include "scenes/audio/Sound.h"
#include "scenes/masters/PlaySceneMaster.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/common/LangImageModule.h"
#include "services/purchases/CloverPacks.h"
#include "services/purchases/IAPListenerPanel.h"
#include "services/purchases/IAPPayFormatChanger.h"
#include "services/support/ApplicationPanel.h"
#include "services/support/SupportUtil.h"
#include "services/web/WebViewPanel.h"

using Lang::TextDB;

namespace {

// Compares calendar months, not spans of time: 31 January and 1 February differ, and so do the
// Decembers of two years.
bool SameMonth(DateTime a, DateTime b) {
    return a.Split().year == b.Split().year && a.Split().month == b.Split().month;
}

// False for an empty address, before any link is tried. Subject and body are escaped, since a bare
// & in the text would begin a new field of the link.
bool OpenMail(const std::string& address, const std::string& subject, const std::string& body) {
    if (address.empty()) return false;
    return Application::Get().OpenLink(
        fmt::format("mailto:{}?subject={}&body={}", address, Http::Escape(subject), Http::Escape(body)));
}

}  // namespace

void IAPPanel::Describe(Description<IAPPanel>& d) {
    d.Field("BtnBlocker", &IAPPanel::BtnBlocker);
    d.Field("UserPolicyUI", &IAPPanel::UserPolicyUI);
    d.Field("BeforeApplicationPanel", &IAPPanel::BeforeApplicationPanel);
    d.Field("ApplicationPanelUI", &IAPPanel::ApplicationPanelUI);
    d.Field("BeforeApplicationButton_Text", &IAPPanel::BeforeApplicationButton_Text);
    d.Field("BeforeApplicationButtonText", &IAPPanel::BeforeApplicationButtonText);
    d.Field("_Listener", &IAPPanel::_Listener);
    d.Field("Title", &IAPPanel::Title);
    d.Operation("OpenIAPPanel", &IAPPanel::OpenIAPPanel);
    d.Operation("PushCloseButton", &IAPPanel::PushCloseButton);
    d.Operation("IAP_ButtonPush", &IAPPanel::IAP_ButtonPush);
    d.Operation("PushUserPolicy", &IAPPanel::PushUserPolicy);
    d.Operation("OpenBeforeApplicationBtn", &IAPPanel::OpenBeforeApplicationBtn);
    d.Operation("OpenBeforeApplicationPanel", &IAPPanel::OpenBeforeApplicationPanel);
    d.Operation("CloseBeforeApplicationPanel", &IAPPanel::CloseBeforeApplicationPanel);
    d.Operation("PushMailButton", &IAPPanel::PushMailButton);
    d.Operation("OpenApplicationPanel", &IAPPanel::OpenApplicationPanel);
}

void IAPPanel::OnStart() {
    auto* listener = Object().Find<StoreListener>();
    if (!listener) return Journal::Error("IAPListener not found");
    Journal::Info("{}", listener->Object().Path());
    // The scene lives on for a few frames after a resume has begun the reload, and a message would go with
    // it.
    listener->waitWhile = [this] { return UI().SceneMaster().IsChangingScene(); };
    listener->onConfirmed.Add(*this, [this](const Store::Order& order) { IAP_Complete(order); });
    listener->onFailed.Add(*this, [this](const Store::Order& order) { IAP_Failed(order); });
    listener->onDeferred.Add(*this, [this](const Store::Order& order) { IAP_Deferred(order); });
}

// Taking a press restarts the countdown that OnUpdate moves on, so a second press finds it still
// running. The buy, policy and store buttons share this one guard.
bool IAPPanel::AcceptPress() {
    if (!buttonClickGuardTimer.IsFinished()) return false;
    buttonClickGuardTimer.InitCountDown(1);
    return true;
}

void IAPPanel::OpenIAPPanel() {
    UI().Veil();
    if (!NetworkUtil::IsNetworkConnected())
        return Dialog().Tell(Text(TextDB::NotReachable), [this] { UI().Unveil(); });

    SwitchListener(false);
    BeforeApplicationButton_Text->text = Text(TextDB::IAPPanel_BeforeApplicationButton_Text);
    LangImageModule::SetSpritesIn(Object());
    SetActive(true);
    PlaySound("SE_Popup");
    ArrangePanel();
    CheckMonthlyPack();
    BackFunc();
}

// Get_ActiveFlag tells that the listener has been switched at some time, not that it is on. It
// stays true after switching off, which is what lets PushCloseButton switch the listener on again;
// one that was never switched is left alone.
void IAPPanel::SwitchListener(bool on) const {
    if (_Listener && _Listener->Get_ActiveFlag()) _Listener->Active_IAPListener(on);
}

void IAPPanel::ArrangePanel() {
    constexpr float Height = 600, TitleAboveCentre = 270;
    UiRect& window = Object().Ui();
    window.sizeDelta.y = Height;
    // Takes the window's own offset out, so that the two always add up to 270: a window at 30 puts
    // the title at 240.
    Title->Ui().anchoredPosition.y = TitleAboveCentre - window.anchoredPosition.y;
    BeforeApplicationButtonText->text = Text(TextDB::IAPPanel_AboutStoreButton);
}

// An empty date means that no pack is noted. The date is compared with the record's server time,
// not the device's clock: a pack of 31 January is forgotten once that time reads 1 February, and
// the shop stays open. Within the same month the shop says so and then closes.
void IAPPanel::CheckMonthlyPack() {
    SaveDataFormat& record = *SuperGameMaster::saveData;
    if (record.lastMonthlyCloverBuyDate == DateTime()) return;
    if (!SameMonth(record.lastMonthlyCloverBuyDate, record.lastServerDateTime)) {
        record.lastMonthlyCloverBuyDate = {};
        return;
    }
    Dialog().TellTimed(Text(TextDB::IAPPanel_MonthlyPackTaken), Define::PayConfilmWaitTimer, [this] {
        // An earlier order that has cleared meanwhile must not have to wait for the next month. One that was
        // paid before is only acknowledged, and says nothing.
        while (StoreListener::HearNext())
            if (Dialog().IsOpen()) return;
        // Reached only when no waiting order has opened a message. If one has, closing here would
        // hide the shop beneath it, so the rest is left to that message.
        PushCloseButton();
    });
}

void IAPPanel::PushCloseButton() {
    SetActive(false);
    UI().Unveil();
    UI().stopUpDate_UI(false);
    PlaySound("SE_Cancel");
    SwitchListener(true);
    UI().BackFunc();
}

void IAPPanel::SetBusy(bool busy) {
    BtnBlocker->SetActive(busy);
    UI().SceneMaster().SetStopReload(busy);
    UI().BackFunc_Stop(busy);
}

void IAPPanel::IAP_ButtonPush(SceneObject& pressed) {
    const auto* offer = pressed.FindInChildren<IAPPayFormatChanger>();
    if (!AcceptPress() || !offer) return;
    const std::string& id = offer->GetProductId();

    PlaySound("SE_Enter");
    SetBusy(true);
    SuperGameMaster::IAPCallBackCntReset();
    UI().SceneMaster().SaveAndStopReload(true);
    // From here the shop stays busy until one of the handlers added in OnStart hears the outcome.
    // A product the store does not know would bring none, so that case is ended below.
    if (Store::Get().Find(id)) return Store::Get().Purchase(id);
    Journal::Info("Product not found : {}", id);
    EndWithoutClover(TextDB::IAPPanel_IAP_Failed_PayClover_Failed);
}

void IAPPanel::IAP_Complete(const Store::Order& order) {
    // The garden's listener delivers the order while it is active. Doing so here as well could pay
    // twice: an acknowledged order has its mark erased, so a second Deliver would find nothing to
    // stop it.
    if (_Listener && _Listener->Object().Active()) return;
    Journal::Info("IAPPanel.IAP_Complete");
    SuperGameMaster::IAPCallBackCntReset();
    SaveDataFormat& record = *SuperGameMaster::saveData;
    // Deliver runs this only for an order not paid before, and ahead of its save. The clover and
    // the month thus reach the file together, and an order that comes again does not move the
    // month.
    const std::optional<int> amount = CloverPacks::Deliver(order, UI().SceneMaster(), [&record] {
        record.lastMonthlyCloverBuyDate = record.lastServerDateTime;
    });
    if (!amount) return;

    // Only the blocker goes now. The reload stays stopped until the message is over, so that a
    // resume does not take the message away with the scene.
    BtnBlocker->SetActive(false);
    Dialog().TellTimed(Text(TextDB::IAPPanel_IAP_Complete_PayClover__1, *amount), Define::PayConfilmWaitTimer,
                       [this] {
                           SetBusy(false);
                           PushCloseButton();
                       });
}

void IAPPanel::IAP_Failed(const Store::Order&) {
    EndWithoutClover(TextDB::IAPPanel_IAP_Failed_PayClover_Failed);
}

// Neither pays nor notes the month; both wait for the order to be confirmed.
void IAPPanel::IAP_Deferred(const Store::Order& product) {
    EndWithoutClover(TextDB::IAPPanel_IAP_Deferred_CloverPurchase);
    Journal::Info("IAPPanel.IAP_Deferred:{}", product.transactionId);
}

// Shared by each outcome that pays nothing. It undoes SetBusy in parts: buttons and reload at
// once, the back key only after the message. The shop stays open for another try.
void IAPPanel::EndWithoutClover(TextDB message) {
    SuperGameMaster::IAPCallBackCntReset();
    BtnBlocker->SetActive(false);
    UI().SceneMaster().SaveAndStopReload(false);
    Dialog().TellTimed(Text(message), Define::PayConfilmWaitTimer, [this] { UI().BackFunc_Stop(false); });
}

void IAPPanel::PushUserPolicy() {
    if (!AcceptPress()) return;
    PlaySound("SE_Enter");
    // The shop hides only if the page did open; otherwise the player would be left with neither.
    if (UserPolicyUI->OpenPanel(Define::URL_UserPolicy_Android(), WebViewPanel::Back::IAPPanel))
        SetActive(false);
}

void IAPPanel::OpenBeforeApplicationBtn() {
    if (!AcceptPress()) return;
    PlaySound("SE_Enter");
    Dialog().Tell(Text(TextDB::IAPPanel_AboutStore));
}

void IAPPanel::OpenBeforeApplicationPanel() {
    PlaySound("SE_Enter");
    BeforeApplicationPanel->SetActive(true);
    BackFunc_BeforeApplication();
}

void IAPPanel::CloseBeforeApplicationPanel() {
    PlaySound("SE_Cancel");
    BeforeApplicationPanel->SetActive(false);
    BackFunc();
}

void IAPPanel::ShowApplicationPanel() {
    PlaySound("SE_Enter");
    BeforeApplicationPanel->SetActive(false);
    ApplicationPanelUI->SetActive(true);
    BackFunc_Application();
}

void IAPPanel::CloseApplicationPanel() {
    ApplicationPanelUI->SetActive(false);
    PlaySound("SE_Cancel");
    BackFunc();
}

// Opens a mail, not the form, which ShowApplicationPanel brings up.
void IAPPanel::OpenApplicationPanel() {
    PlaySound("SE_Enter");
    BeforeApplicationPanel->SetActive(false);
    const std::string address = Define::Mail_ClaimAddress();
    if (!OpenMail(address, Label::Translate("題名"), Text(TextDB::IAP_sendMail_main)))
        TellMailFailed(address);
    BackFunc();
}

void IAPPanel::PushMailButton() {
    constexpr int ReplaceableClaim = -2;
    PlaySound("SE_Enter");
    if (const PayDataFormat claim = SuperGameMaster::GetApplicationData(); claim.itemId == ReplaceableClaim) {
        // Writes the claim back with its uid and receipt unchanged. It is saved before the mail is
        // opened, because the system may end the game while another application is in front.
        SuperGameMaster::SetApplicationData(claim.uid, claim.recceptId,
                                            SuperGameMaster::GetApplicationItemId(), false);
        SuperGameMaster::SaveData();
    }
    StartRoutine(SendMail());
}

Routine IAPPanel::SendMail() {
    SetBusy(true);
    const std::string address = Define::Mail_SendAddress();
    const bool opened = OpenMail(address, Text(TextDB::IAPPanel_SendMaill_Title__1, SupportUtil::OwnCode()),
                                 Text(TextDB::IAPPanel_SendMaill_Body));
    // Staying busy for a second more keeps another press from opening a second mail, and a resume
    // from reloading, while the mail application comes forward.
    if (opened) co_await Seconds(1);
    SetBusy(false);
    if (!opened) TellMailFailed(address);
}

void IAPPanel::TellMailFailed(const std::string& address) const {
    Dialog().Tell(address.empty() ? Text(TextDB::IAPPanel_NoMailAddress__1, SupportUtil::OwnCode())
                                  : Text(TextDB::Link_Failed));
}

void IAPPanel::BackFunc() {
    UI().BackFunc_Replace([this] { PushCloseButton(); });
}

void IAPPanel::BackFunc_BeforeApplication() {
    UI().BackFunc_Replace([this] { CloseBeforeApplicationPanel(); });
}

void IAPPanel::BackFunc_Application() {
    // Goes through the form's own close, which shuts its open lists before it calls
    // CloseApplicationPanel here.
    UI().BackFunc_Replace([this] { ApplicationPanelUI->CloseApplicationPanel(); });
}
