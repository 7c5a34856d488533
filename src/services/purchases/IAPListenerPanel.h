// Pays out, in the garden, the orders that the store finishes while the clover shop is closed. It hears of
// them through the StoreListener on its object, and so only while that is active.
#pragma once

#include "platform/providers/Store.h"
#include "screens/common/ScreenPanel.h"

class IAPListenerPanel : public ScreenPanel {
public:
    void Active_IAPListener(bool flag);
    // It has been switched on or off in this scene.
    bool Get_ActiveFlag() const { return actFlag; }

    void IAP_Complete(const Store::Order& order);
    void IAP_Failed(const Store::Order& failedOrder);

private:
    void OnCreate() override;

    bool actFlag = false;
};
