#include "screens/raffle/RaffelPanel.h"

#include <algorithm>

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "data/master/Text.h"
#include "platform/device/Dice.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Description.h"
#include "scenes/audio/Sound.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/raffle/LotteryWheelPanel.h"
#include "screens/raffle/PrizeScrollView.h"
#include "travel/LocalEventManager.h"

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
    FooterMainPanel->Ui().anchoredPosition.y -= (std::clamp(height, Reference, Tallest) - Reference) / 4.45f;
}

void RaffelPanel::PushRollButton() {
    if (SuperGameMaster::TicketStock() < Define::RAFFEL_NEEDTICKETS)
        return Dialog().Tell(Text(TextDB::NoEnough__1, Text(TextDB::Ticket)));

    SuperGameMaster::GetTicket(-Define::RAFFEL_NEEDTICKETS);
    SuperGameMaster::set_FlagAdd(Flag::Type::ROLL_NUM, 1);
    UI().Veil();
    LotteryCheck();
    ResultButton->CngImage(static_cast<int>(result));
    ResultButton->CngResultText(
        Text(TextDB::RaffelPanel_PushRollButton_BallResult__1, Text(Define::PrizeBallName.at(result))));
    LotteryWheelObj->SetActive(false);
    LotteryWheelPanel->OpenPanel(result);

    // Saved before the ball drops, so that quitting mid-roll neither loses the prize nor allows a second
    // draw.
    SuperGameMaster::SetTmpRaffleResult(static_cast<int>(result));
    SuperGameMaster::SaveData();
    PlaySound("SE_Raffle");
    BackFunc();
}

void RaffelPanel::LotteryCheck() {
    int draw = Dice::Get().Range(0, Define::PrizeBalls.at(Rank::RankMax));
    for (const Rank rank : {Rank::White, Rank::Blue, Rank::Green, Rank::Red, Rank::Gold}) {
        result = rank;
        draw -= Define::PrizeBalls.at(rank);
        if (draw < 0) return;
    }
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
    const int refund = SuperGameMaster::sDataBase->get_PrizeDB_forId(Define::PRIZE_WHITE_ID).value().stock;
    const bool inSeason = SuperGameMaster::localEventManager->GetEventEnable();
    SuperGameMaster::GetTicket(refund);
    if (inSeason) SuperGameMaster::GetCoupon(refund);
    SuperGameMaster::SetTmpRaffleResult(static_cast<int>(Rank::NONE));
    UI().OnSave();

    const Action endRoll = [this] { UI().Unveil(); };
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
    SuperGameMaster::SetTmpRaffleResult(static_cast<int>(Rank::NONE));
    UI().OnSave();
}
