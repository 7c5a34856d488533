/*
 * Leads from the row of buttons to the other scenes, with extra care for the exchange, which can
 * be closed. One helper decides whether it is closed and why; Init uses the answer to grey the
 * button, and a press asks again and either leaves for the scene or shows the reason.
 */
#include "screens/menus/MovePanel.h"

#include "data/SuperGameMaster.h"
#include "data/master/Text.h"
#include "platform/scene/Description.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/common/LangImageModule.h"
#include "travel/LocalEventManager.h"

namespace {

// An empty result means open. The server error is tested first, so if the promotion is missing
// too, the player is told NotReachable.
std::optional<Lang::TextDB> WhyExchangeIsClosed() {
    if (SuperGameMaster::remortMgr->getServerResult.err) return Lang::TextDB::NotReachable;
    if (!SuperGameMaster::CanPromoTrip()) return Lang::TextDB::PassportScrollView_init_NoPromo;
    return std::nullopt;
}

}  // namespace

void MovePanel::Describe(Description<MovePanel>& d) {
    d.Field("InBtn", &MovePanel::InBtn);
    d.Field("OutBtn", &MovePanel::OutBtn);
    d.Field("ShopBtn", &MovePanel::ShopBtn);
    d.Field("ExchangeBtn", &MovePanel::ExchangeBtn);
    d.Operation("Push_GoInHome", &MovePanel::Push_GoInHome);
    d.Operation("Push_GoOutHome", &MovePanel::Push_GoOutHome);
    d.Operation("Push_GoShop", &MovePanel::Push_GoShop);
    d.Operation("Push_GoExchange", &MovePanel::Push_GoExchange);
}

void MovePanel::Init() {
    LangImageModule::SetSpritesIn(Object());
    // Only the colour changes. The button stays pressable, so that Push_GoExchange can explain why
    // the exchange is closed.
    if (ExchangeBtn && WhyExchangeIsClosed()) ExchangeBtn->Object().Get<Image>().color = Color::Grey(0.5f);
}

// A true flag turns its button off: (true, false, false) leaves OutBtn and ShopBtn pressable.
void MovePanel::BtnDisabled(bool inHome, bool outHome, bool shop) {
    InBtn->interactable = !inHome;
    OutBtn->interactable = !outHome;
    ShopBtn->interactable = !shop;
    if (ExchangeBtn) ExchangeBtn->interactable = false;
}

void MovePanel::Push_GoExchange() {
    const std::optional<Lang::TextDB> reason = WhyExchangeIsClosed();
    if (!reason) return Go(Scenes::Exchange);
    // The veil is lifted by the message's own callback, so it lasts until the message is
    // dismissed.
    UI().Veil();
    Dialog().Tell(Text(*reason), [this] { UI().Unveil(); });
}
