// The counters of clover, coupons and tickets, which follow the save record by themselves, and the page
// counter.
#pragma once

#include "platform/scene/Component.h"

class Button;
class NumObjCreater;

// Draws a stock with the NumObjCreater on its object, and lets the digits hop when it changes.
class StockCounter : public Component {
public:
    // Draws the stock without the hop.
    void Redraw();

private:
    virtual int Stock() const = 0;

    void OnStart() override { Redraw(); }
    void OnUpdate() override;

    int showValue = 0;
};

class CloverPanel : public StockCounter {
public:
    static void Describe(Description<CloverPanel>& d);

    void BtnDisabled(bool flag);
    // Clover that is already in the stock but kept from the display until a trip's results reveal it.
    void Add_VirtualClover(int val);
    void Clear_VirtualClover() { virtualClover = 0; }

private:
    int Stock() const override;

    Ref<Button> BuyBtn;
    int virtualClover = 0;
};

class CouponPanel : public StockCounter {
    int Stock() const override;
};

class TicketPanel : public StockCounter {
    int Stock() const override;
};

// "3 / 10".
class PartPanel : public Component {
public:
    static void Describe(Description<PartPanel>& d);

    void SetPart(int idx, int max);

private:
    Ref<NumObjCreater> numBase_index, numBase_max;
    int showIndexValue = -1, showMaxValue = -1;
};
