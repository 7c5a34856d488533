/*
 * Leads a roll from payment to reward. PushRollButton takes the tickets, draws, prepares the
 * result button and starts the wheel; when the wheel is done, LotteryWheelPanel calls
 * OpenResultButton, and closing that button branches on the rank to a refund or to the choice of
 * prizes. The steps share the drawn rank in result, which SetTmpResult refills from the record.
 */
#include "screens/raffle/RaffelPanel.h"

#include <algorithm>

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/Text.h"
#include "data/rules/Raffle.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Description.h"
#include "scenes/audio/Sound.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/raffle/LotteryWheelPanel.h"
#include "screens/raffle/PrizeScrollView.h"

using Lang::TextDB;
using Prize::Rank;

void RaffelPanel::Describe(Description<RaffelPanel>& d) {
    d.Field("LotteryWheelObj", &RaffelPanel::LotteryWheelObj);
    d.Field("LotteryWheelPanel", &RaffelPanel::LotteryWheelPanel);
    d.Field("ResultButton", &RaffelPanel::ResultButton);
    d.Field("PrizeScrollViewUI", &RaffelPanel::PrizeScrollViewUI);
    d.Field("AddConfirm_pref_ticket", &RaffelPanel::AddConfirm_pref_ticket);
    d.Field("AddConfirm_pref_coupon", &RaffelPanel::AddConfirm_pref_coupon);
    d.Field("FooterMainPanel", &RaffelPanel::FooterMainPanel);
    d.Operation("PushRollButton", &RaffelPanel::PushRollButton);
    d.Operation("CloseResultButton", &RaffelPanel::CloseResultButton);
}

// On a tall screen the controls move down by a share of the extra height.
void RaffelPanel::Init() {
    constexpr float Reference = Define::CANVAS_SIZE_Y, Tallest = Define::CANVAS_SIZE_MAX_Y;
    const float height = Reference * Camera::Main()->halfHeight / Camera::DefaultHalfHeight;
    // The shift is relative, so a second call would move the footer again. A height 89 above the
    // reference lowers it by 20; a shorter screen leaves it in place, and beyond the tallest size
    // it moves no further.
    FooterMainPanel->Ui().anchoredPosition.y -= (std::clamp(height, Reference, Tallest) - Reference) / 4.45f;
}

void RaffelPanel::PushRollButton() {
    // Without enough tickets the method ends here, before anything is veiled or drawn.
    if (!Raffle::PayForRoll()) return Dialog().Tell(Text(TextDB::NoEnough__1, Text(TextDB::Ticket)));
    UI().Veil();
    LotteryCheck();
    // The button gets its picture and text now, but OpenResultButton shows it only after the wheel
    // has closed.
    ResultButton->CngImage(static_cast<int>(result));
    ResultButton->CngResultText(
        Text(TextDB::RaffelPanel_PushRollButton_BallResult__1, Text(Define::PrizeBallName.at(result))));
    LotteryWheelObj->SetActive(false);
    LotteryWheelPanel->OpenPanel(result);

    // The drawn ball is saved before it drops, so that quitting mid-roll neither loses the prize nor allows a
    // second draw.
    SuperGameMaster::SaveData();
    PlaySound("SE_Raffle");
    BackFunc();
}

void RaffelPanel::LotteryCheck() {
    result = Raffle::Draw();
}

void RaffelPanel::OpenResultButton() {
    LotteryWheelObj->SetActive(true);
    UI().blockUI(true, UIMaster::VeilColor);
    ResultButton->SetActive(true);
    PlaySound("SE_RaffleResult");
}

void RaffelPanel::CloseResultButton() {
    ResultButton->SetActive(false);
    if (result == Rank::NONE)
        UI().Unveil();
    else if (result == Rank::White)
        RefundWhiteBall();
    else
        PrizeScrollViewUI->OpenScrollView(result);
}

void RaffelPanel::RefundWhiteBall() {
    // The refund is saved before the messages appear, so quitting while they are up does not lose
    // it.
    const bool inSeason = Raffle::RefundWhiteBall();
    UI().OnSave();

    const Action endRoll = [this] { UI().Unveil(); };
    // In season the coupon message follows the ticket message, and the veil lifts after whichever
    // comes last.
    const Action showCoupons = [this, endRoll] {
        Dialog().Present(AddConfirm_pref_coupon, Text(TextDB::AddConfirm_Coupon), endRoll);
    };
    Dialog().Present(AddConfirm_pref_ticket, Text(TextDB::AddConfirm_Ticket_Raffle),
                     inSeason ? showCoupons : endRoll);
    UI().BackFunc();
}

void RaffelPanel::SetTmpResult() {
    result = static_cast<Rank>(SuperGameMaster::GetTmpRaffleResult());
    if (Define::PrizeBallName.contains(result)) return BackFunc();

    // A damaged record names no ball. It is dropped, or it would be offered at every visit.
    result = Rank::NONE;
    Raffle::Settle();
    UI().OnSave();
}
