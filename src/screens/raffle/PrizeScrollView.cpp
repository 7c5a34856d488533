/*
 * Lets the player choose one prize of the drawn rank and ends the roll. OpenScrollView builds a
 * PrizeButton per offer; a tap passes its id to SelectPrize, a yes there leads to GetPrize, and
 * CloseScrollView then removes the buttons, settles the roll and saves. When the rules give clover
 * instead, CreateButton shows a message whose end leads to the same CloseScrollView.
 */
#include "screens/raffle/PrizeScrollView.h"

#include "data/master/Text.h"
#include "data/rules/Raffle.h"
#include "platform/scene/Description.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/common/ConfilmPanel.h"

using Lang::TextDB;

void PrizeScrollView::Describe(Description<PrizeScrollView>& d) {
    d.Field("btnPref", &PrizeScrollView::btnPref);
    d.Field("contentsList", &PrizeScrollView::contentsList);
    d.Field("CloseButton", &PrizeScrollView::CloseButton);
}

void PrizeScrollView::OpenScrollView(Prize::Rank setRank) {
    CreateButton(setRank);
    CloseButton->SetActive(false);
    OpenOverScene("SE_Enter");
}

void PrizeScrollView::CreateButton(Prize::Rank createRank) {
    for (const Prize::Offer& offer : Prize::Offers(createRank)) AddEntry(offer);
    if (const std::optional<int> clover = Raffle::CloverInstead(createRank)) PayCloverInstead(*clover);
}

void PrizeScrollView::AddEntry(const Prize::Offer& offer) {
    auto& entry = btnPref.Instantiate<PrizeButton>(contentsList);
    entry.PrizeScrollViewUI = this;
    entry.setPrizeId(offer.id);
    entry.CngPrizeName(offer.name);
    if (!Raffle::GivesTickets(offer)) entry.CngImage(offer.img);
    entry.CngStockNum(offer.stock);
    entry.CngHaveItemStock(Raffle::Held(offer));
    // A prize at its cap stays in the list but cannot be tapped.
    entry.Object().Get<Button>().interactable = !Raffle::AtCap(offer);
}

// The roll is settled in the same save as the clover, or leaving before the tap would pay it again at the
// next visit.
void PrizeScrollView::PayCloverInstead(int clover) {
    UI().OnSave();
    Dialog().Tell(Text(TextDB::PrizeScrollView_CreateButton_FullItem__1, clover),
                  [this] { CloseScrollView(); });
}

void PrizeScrollView::SelectPrize(int prizeId) {
    selectPrizeId = prizeId;
    // An id without an offer asks nothing, so a yes reaches GetPrize only with an id that was
    // found, which its value() relies on.
    if (const std::optional<Prize::Offer> offer = Prize::FindOffer(prizeId))
        Dialog().Ask(Text(TextDB::PrizeScrollView_SelectPrize_Check__1, offer->name), [this] { GetPrize(); });
}

void PrizeScrollView::GetPrize() {
    // The prize is handed over before CloseScrollView settles the roll, whose save then covers
    // both.
    Raffle::TakePrize(Prize::FindOffer(selectPrizeId).value());
    CloseScrollView();
}

void PrizeScrollView::CloseScrollView() {
    DeleteButtonAll();
    SettleRoll();
    CloseOverScene("SE_Buy");
}

void PrizeScrollView::SettleRoll() {
    // Settling has to come before the save, or the saved record would still hold the roll and
    // bring it back later.
    Raffle::Settle();
    UI().OnSave();
}

void PrizeButton::Describe(Description<PrizeButton>& d) {
    d.Field("PrizeImage", &PrizeButton::PrizeImage);
    d.Field("PrizeNameText", &PrizeButton::PrizeNameText);
    d.Field("PrizeStockText", &PrizeButton::PrizeStockText);
    d.Field("PrizeHaveStockText", &PrizeButton::PrizeHaveStockText);
    d.Operation("PushPrizeButton", &PrizeButton::PushPrizeButton);
}

void PrizeButton::CngPrizeName(const std::string& nameStr) {
    PrizeNameText->text = nameStr;
}

void PrizeButton::CngImage(const Sprite& itemImg) {
    PrizeImage->sprite = itemImg;
}

void PrizeButton::CngStockNum(int stockNum) {
    // A single piece shows no count: 1 hides the label, while 5 shows "x 5".
    PrizeStockText->SetActive(stockNum != 1);
    PrizeStockText->text = "x " + std::to_string(stockNum);
}

void PrizeButton::CngHaveItemStock(int stockNum) {
    PrizeHaveStockText->text = Text(TextDB::PrizeButton_CngHaveItemStock_ItemStock__1, stockNum);
}
