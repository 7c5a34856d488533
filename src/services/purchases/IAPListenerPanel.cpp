#include "services/purchases/IAPListenerPanel.h"

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "platform/core/Journal.h"
#include "scenes/masters/PlaySceneMaster.h"
#include "screens/common/ConfilmPanel.h"
#include "services/purchases/CloverPacks.h"

void IAPListenerPanel::OnCreate() {
    auto& listener = Object().Get<StoreListener>();
    listener.onConfirmed.Add(*this, [this](const Store::Order& order) { IAP_Complete(order); });
    listener.onFailed.Add(*this, [this](const Store::Order& order) { IAP_Failed(order); });
}

void IAPListenerPanel::Active_IAPListener(bool flag) {
    actFlag = true;
    SetActive(flag);
    Journal::Info("[IAPListenerPanel] IAPListenerPanel が {} です", flag ? "True" : "False");
}

// The message holds the back key while it is shown and gives it back when tapped, unless another screen held
// it first; an order acknowledged quietly leaves the key as it was.
void IAPListenerPanel::IAP_Complete(const Store::Order& order) {
    SuperGameMaster::IAPCallBackCntReset();
    const std::optional<int> amount = CloverPacks::Deliver(order, UI().SceneMaster());
    if (!amount) return;
    Dialog().TellTimed(fmt::format("みつ葉{}\nを購入しました", *amount), Define::PayConfilmWaitTimer,
                       [this] { UI().SceneMaster().SetStopReload(false); });
}

void IAPListenerPanel::IAP_Failed(const Store::Order&) {
    SuperGameMaster::IAPCallBackCntReset();
    UI().SceneMaster().SaveAndStopReload(false);
    Dialog().TellTimed("購入できませんでした", Define::PayConfilmWaitTimer);
}
