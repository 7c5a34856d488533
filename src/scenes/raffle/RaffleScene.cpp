/*
 * Prepares the raffle's screens and decides which dialogs greet the player. A roll whose result is
 * still stored is offered again first, and the explanation follows if its flag has not been set.
 * While the wheel's panel is active, the update here drives it.
 */
#include "scenes/raffle/RaffleScene.h"

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/Text.h"
#include "platform/scene/Description.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/common/HelpPanel.h"
#include "screens/common/LangImageModule.h"
#include "screens/raffle/LotteryWheelPanel.h"
#include "screens/raffle/RaffelPanel.h"

void UIMaster_Raffle::Describe(Description<UIMaster_Raffle>& d) {
    d.Base<UIMaster>();
    d.Field("LotteryWheelPanel", &UIMaster_Raffle::LotteryWheelPanel);
    d.Field("RaffleUI", &UIMaster_Raffle::RaffleUI);
    d.Operation("PushShopButton", &UIMaster_Raffle::PushShopButton);
}

void UIMaster_Raffle::UI_Start() {
    LangImageModule::SetSpritesIn(Object());
    BackFunc();
    RaffleUI->Init();
    // Both tests can hold on one start. The two dialogs then share one veil.
    if (SuperGameMaster::GetTmpRaffleResult() != static_cast<int>(Prize::Rank::NONE)) OfferPendingRoll();
    if (!SuperGameMaster::GetFirstFlag(Tutorial::Flag::FIRST_RAFFLE_ROLL)) ExplainRaffle();
}

void UIMaster_Raffle::UI_Update() {
    if (LotteryWheelPanel->Object().ActiveSelf()) LotteryWheelPanel->Proc();
}

void UIMaster_Raffle::OfferPendingRoll() {
    // Transparent, so the scene is blocked and the world frozen without dimming. Confirming does
    // not lift the veil here.
    Veil(Color::Clear());
    ConfilmUI->Tell(Text(Lang::TextDB::UIMaster_Raffle_UI_Start_TmpRaffleResult), [this] {
        RaffleUI->SetTmpResult();
        RaffleUI->CloseResultButton();
    });
}

void UIMaster_Raffle::ExplainRaffle() {
    // Set before the dialog opens, so the explanation counts as given even if the player leaves
    // without closing it.
    SuperGameMaster::SetFirstFlag(Tutorial::Flag::FIRST_RAFFLE_ROLL);
    Veil(Color::Clear());
    HelpUI->Explain(
        Text(Lang::TextDB::UIMaster_Raffle_UI_Start_FIRST_RAFFLE_ROLL__1, Define::RAFFEL_NEEDTICKETS),
        [this] {
            // A resumed roll may be waiting for its prize to be chosen, and keeps the veil.
            if (SuperGameMaster::GetTmpRaffleResult() == static_cast<int>(Prize::Rank::NONE)) Unveil();
        });
}
