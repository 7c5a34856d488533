/*
 * Builds the list of offers and carries out what their buttons ask for. `Init` comes first and
 * decides between a message that leads back, the gift of the first coupons, and the plain list.
 * Each `PassportButton` keeps the id of its offer and passes it to `ShowInfo` or `Exchange`.
 * Whether an exchange goes through is decided by `Passport`; this class words the result and has
 * it saved.
 */
#include "screens/exchange/PassportScrollView.h"

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "data/master/Text.h"
#include "platform/assets/Assets.h"
#include "platform/core/Journal.h"
#include "platform/scene/Description.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/audio/Sound.h"
#include "scenes/exchange/ExchangeScene.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/common/HelpPanel.h"
#include "screens/common/LangImageModule.h"
#include "screens/exchange/PassportInfoPanel.h"
#include "services/Analytics.h"
#include "travel/Passport.h"

using Lang::TextDB;

void PassportScrollView::Describe(Description<PassportScrollView>& d) {
    d.Field("InfoUI", &PassportScrollView::InfoUI);
    d.Field("ScreenBtn", &PassportScrollView::ScreenBtn);
    d.Field("btnPref", &PassportScrollView::btnPref);
    d.Field("contentsList", &PassportScrollView::contentsList);
    d.Field("AddConfirm_pref", &PassportScrollView::AddConfirm_pref);
    d.Operation("CloseInfo", &PassportScrollView::CloseInfo);
}

void PassportScrollView::Init() {
    if (Define::SEND_ANALYTICS)
        Analytics::Send(CustomEvent::Evt::Event, {{CustomEvent::EvtVal::Event_Enter, 1}});
    if (!Passport::IsOpen()) {
        UI().Veil();
        Dialog().Tell(Text(TextDB::PassportScrollView_init_NoPromo),
                      [this] { Object().GetInParents<UIMaster_Exchange>().BackMain(); });
        // No list is built here, and the veil stays, since the only way on is back to the main
        // scene.
        return;
    }
    // There is no return in this branch: the list is built behind the bubble, and the veil stays
    // until the coupon dialog of `GiveFirstCoupons` lifts it.
    if (Passport::FirstCouponsDue()) {
        UI().Veil();
        Help().Explain(Text(TextDB::PassportScrollView_init_FIRST_EVENT, SuperGameMaster::GetFrogName()),
                       [this] { GiveFirstCoupons(); });
    }
    CreateButton();
}

void PassportScrollView::GiveFirstCoupons() {
    Passport::GiveFirstCoupons();
    // Comes before the dialog, so that saving the gift does not wait for the player's tap.
    UI().OnSave();
    Dialog().Present(AddConfirm_pref, Text(TextDB::AddConfirm_Coupon_FirstEvent__1, Define::FIRST_COUPON_GET),
                     [this] { UI().Unveil(); });
}

// Adds to `contentsList` without emptying it, so it should run once for each list.
void PassportScrollView::CreateButton() {
    const ScriptableDataBase& tables = *SuperGameMaster::sDataBase;
    for (const PassportDataFormat& offer : tables.PassDB.data) {
        // `Exchange` uses the item's row without a check. Leaving out offers with an unknown item
        // keeps such ids from ever reaching it through a button.
        if (!tables.ItemDB.Find(offer.itemId)) {
            Journal::Warning("[PassportScrollView] アイテムデータが見つかりませんでした：{}", offer.itemId);
            continue;
        }
        if (!Passport::InSeason(offer)) continue;

        auto& button = btnPref.Instantiate<PassportButton>(contentsList);
        button.SetId(offer.id);
        button.CngTitleText(offer.title);
        button.CngCouponText(offer.coupon);
        button.CngImage(Assets::Get().FindSprite(offer.icon));
        button.CngInfo(offer.info);
        // The button needs this before it can be pushed, because both of its push operations go
        // through the scroll view.
        button.SetScrollView(*this);
    }
}

void PassportScrollView::Exchange(int id) {
    const ScriptableDataBase& tables = *SuperGameMaster::sDataBase;
    const PassportDataFormat offer = tables.get_PassDB_forId(id).value();
    // An empty result means that the exchange has been made. Otherwise it holds the reason, and
    // any reason but too few coupons is worded as a full stock.
    if (const std::optional<Passport::Refusal> refusal = Passport::Exchange(offer)) {
        return Dialog().Tell(*refusal == Passport::Refusal::TooFewCoupons
                                 ? Text(TextDB::NoEnough__1, Text(TextDB::Coupon))
                                 : Text(TextDB::MaxItem));
    }
    UI().OnSave();
    Dialog().Tell(Text(TextDB::PassportScrollView_Exchange_OK__1, tables.ItemDB.Find(offer.itemId)->name));
    PlaySound("SE_Buy");
    if (Define::SEND_ANALYTICS) Analytics::Send(CustomEvent::Evt::EventExchange, std::to_string(id), 1);
}

// Takes the veil, the screen button and the back key for the window. `CloseInfo` has to give back
// all three.
void PassportScrollView::ShowInfo(int id) {
    UI().Veil();
    InfoUI->Open(id);
    ScreenBtn->SetActive(true);
    PlaySound("SE_Enter");
    BackFunc();
}

void PassportScrollView::CloseInfo() {
    UI().Unveil();
    InfoUI->Close();
    ScreenBtn->SetActive(false);
    PlaySound("SE_Cancel");
    // The master's own `BackFunc`, not the one below, which would set `CloseInfo` again.
    UI().BackFunc();
}

void PassportScrollView::BackFunc() {
    UI().BackFunc_Replace([this] { CloseInfo(); });
}

void PassportButton::Describe(Description<PassportButton>& d) {
    d.Field("title", &PassportButton::title);
    d.Field("image", &PassportButton::image);
    d.Field("coupon", &PassportButton::coupon);
    d.Operation("Push_Info", &PassportButton::Push_Info);
    d.Operation("Push_Exchenge", &PassportButton::Push_Exchenge);
}

void PassportButton::SetScrollView(PassportScrollView& list) {
    mainScrollView = &list;
    // The button is created after the scene's layout, so its captions are set here rather than by
    // a screen that opens.
    LangImageModule::SetSpritesIn(Object());
}

void PassportButton::CngTitleText(const std::string& titleStr) {
    title->text = titleStr;
}

void PassportButton::CngCouponText(int price) {
    coupon->text = std::to_string(price);
}

void PassportButton::CngImage(const Sprite& itemImg) {
    image->sprite = itemImg;
    // Without a sprite the image is hidden; a later call with one shows it again.
    image->SetActive(static_cast<bool>(itemImg));
}
