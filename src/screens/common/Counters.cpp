#include "screens/common/Counters.h"

#include "data/Saturating.h"
#include "data/SuperGameMaster.h"
#include "foundation/behaviours/NumObjCreater.h"
#include "platform/scene/Description.h"
#include "platform/ui/Button.h"

void StockCounter::Redraw() {
    showValue = Stock();
    Object().Get<NumObjCreater>().createNumObj(showValue, false, NumObjCreater::AniMode::Stop);
}

void StockCounter::OnUpdate() {
    if (Stock() == showValue) return;
    showValue = Stock();
    Object().Get<NumObjCreater>().createNumObj(showValue, false, NumObjCreater::AniMode::Play);
}

void CloverPanel::Describe(Description<CloverPanel>& d) {
    d.Field("BuyBtn", &CloverPanel::BuyBtn);
}

void CloverPanel::BtnDisabled(bool flag) {
    BuyBtn->interactable = !flag;
}

void CloverPanel::Add_VirtualClover(int val) {
    virtualClover = SaturatingAdd(virtualClover, val);
}

int CloverPanel::Stock() const {
    return Saturate(std::int64_t{SuperGameMaster::CloverPointStock()} - virtualClover);
}

int CouponPanel::Stock() const {
    return SuperGameMaster::CouponStock();
}

int TicketPanel::Stock() const {
    return SuperGameMaster::TicketStock();
}

void PartPanel::Describe(Description<PartPanel>& d) {
    d.Field("numBase_index", &PartPanel::numBase_index);
    d.Field("numBase_max", &PartPanel::numBase_max);
}

void PartPanel::SetPart(int idx, int max) {
    if (std::exchange(showIndexValue, idx) != idx) numBase_index->createNumObj(idx);
    if (std::exchange(showMaxValue, max) != max) numBase_max->createNumObj(max);
}
